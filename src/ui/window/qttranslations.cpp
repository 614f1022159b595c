#include "qttranslations.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslations {

bool install()
{
    // Kept for the program's run: an application object made later takes the same one.
    static QTranslator* const german = [] {
        auto* translator = new QTranslator;
        if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    return german && QCoreApplication::installTranslator(german);
}

} // namespace QtTranslations
