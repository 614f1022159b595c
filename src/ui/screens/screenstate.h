#pragma once
// The screen the player sees, held in one place. A panel opens over the screen shown and closes
// back onto it; any other screen replaces the one beneath every open panel (the end screen's
// menu comes back under an open high-score panel, the welcome screen is built under the intro).
// Every change shows the screen's elements by the screen table, and only by it.
#include "elements.h"
#include "screen.h"
#include "screenfacts.h"
#include <QObject>
#include <QSet>
#include <functional>

class ScreenState : public QObject {
    Q_OBJECT
public:
    ScreenState(Elements& ui, std::function<ScreenFacts()> facts, QObject* parent = nullptr);

    void show(Screen screen);
    // The panel closes, and every panel opened over it.
    void close(Screen panel);
    // The game changed what the screen shows within it (a joker, an answer, the time out).
    void refresh();

    Screen current() const { return panels_.isEmpty() ? beneath_ : panels_.last(); }
    // The screen beneath every open panel.
    Screen beneath() const { return beneath_; }
    bool isOpen(Screen screen) const { return current() == screen || panels_.contains(screen); }
    // Whether the player sees this part on the screen shown (covered by a panel or not): an
    // element of the screen table as the table shows it, any other as its container is shown.
    bool shows(const QWidget* part) const;

signals:
    void changed(Screen screen);

private:
    void apply();

    Elements& ui_;
    std::function<ScreenFacts()> facts_;
    Screen beneath_ = Screen::Welcome;
    QList<Screen> panels_; // bottom to top
    QList<QWidget*> managed_;
    QSet<const QWidget*> isManaged_, shown_;
};
