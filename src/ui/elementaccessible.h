#pragma once
// What a screen reader learns of an element of the window: a text is static text read with its
// lead ("Punkte: 60"), a picture that takes clicks is a button named by the word it carries and
// can be pressed, any other picture a graphic, a panel a pane.
#include "element.h"
#include <QAccessibleWidget>

class ElementAccessible : public QAccessibleWidget {
public:
    explicit ElementAccessible(Element* element);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Hands Qt this interface for every element; installed once, with the first window.
    static void install();

private:
    Element* element() const { return static_cast<Element*>(widget()); }
    QString spokenName() const;
};
