#include "screenstate.h"
#include "screentable.h"

ScreenState::ScreenState(Elements& ui, std::function<ScreenFacts()> facts, QObject* parent)
    : QObject(parent), ui_(ui), facts_(std::move(facts))
{
    managed_ = ScreenTable::elements(ui_);
    for (const QWidget* element : managed_)
        isManaged_.insert(element);
}

void ScreenState::show(Screen screen)
{
    const Screen before = current();
    if (!opensOver(screen))
        beneath_ = screen;
    else if (before != screen)
        panels_.append(screen);
    apply();
    if (current() != before)
        emit changed(current());
}

void ScreenState::close(Screen panel)
{
    const qsizetype at = panels_.indexOf(panel);
    if (at < 0)
        return;
    panels_.resize(at);
    apply();
    emit changed(current());
}

void ScreenState::refresh() { apply(); }

// What is taken away goes first: a part that has the keyboard's focus hands it on to none of
// the parts that are about to show.
void ScreenState::apply()
{
    const QSet<QWidget*> shown = ScreenTable::shownOn(ui_, beneath_, panels_, facts_());
    shown_.clear();
    for (QWidget* element : shown)
        shown_.insert(element);
    for (QWidget* element : managed_)
        if (!shown.contains(element))
            element->hide();
    for (QWidget* element : managed_)
        if (shown.contains(element))
            element->show();
}

bool ScreenState::shows(const QWidget* part) const
{
    if (!part)
        return false;
    for (const QWidget* w = part; w && w != ui_.window; w = w->parentWidget()) {
        if (isManaged_.contains(w) ? !shown_.contains(w) : w->isHidden()) // the intro hides its own pictures
            return false;
    }
    return true;
}
