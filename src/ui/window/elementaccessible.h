#pragma once
// What a screen reader learns of an element of the window: a text is static text read with its
// lead ("Punkte: 60"), a picture that takes clicks is a button named by the word it carries and
// can be pressed, any other picture a graphic, a panel a pane. The stage and its panels hold
// what the screen shown gives them to read, in its reading order; the rest is not read.
#include "element.h"
#include <QAccessibleWidget>
#include <functional>

class ElementAccessible : public QAccessibleWidget {
public:
    explicit ElementAccessible(Element* element);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Hands Qt this interface for every element; installed once, with the first window.
    static void install();
    // What is read in the window, in order; the window's panels hold their share of it. The
    // stage and the panels are named for the screen they show, where it gives them a name.
    struct Reading {
        std::function<QList<QWidget*>()> order;
        std::function<QString(const QWidget* panel)> nameOf;
    };
    static void readInOrder(QWidget* window, Reading reading);

private:
    Element* element() const { return static_cast<Element*>(widget()); }
    QString spokenName() const;
    bool holdsReading() const;
    QList<QWidget*> readChildren() const;
};
