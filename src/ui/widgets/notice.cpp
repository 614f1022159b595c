#include "notice.h"

Notice::Notice(QWidget* parent) : Element(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Hidden and shown again, the notice is new to the reader even when the words repeat ("Noch 5
// Sekunden" in two rounds).
void Notice::announce(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}

void Notice::clear()
{
    hide();
    setAccessibleName(QString());
}
