#pragma once
// A screen reader on the accessibility bus, in a process of its own (python3-pyatspi), as the
// game's tests need it: the tree as it reads it, a press through a node's action, and the
// notices it hears. While it works the test's event loop runs, so the game can answer it.
#include <QProcess>
#include <functional>
#include <QStringList>

struct ReadNode {
    int depth;
    QString role, name;
};

namespace ScreenReader {
// The game window's tree, top down; empty (and a failure) when the reader found no window.
QList<ReadNode> tree();
// Every part a label names, as a reader says it: "Runden:, combo box, 20".
QStringList labelled();
// Presses the node of that name through its "press" action; false when there is none.
bool press(const QString& name);
}

// Hears the notices the game gives from the moment it is ready, as a screen reader hears them:
// when a notice appears, the reader asks for its words.
class NoticeListener {
public:
    NoticeListener();
    ~NoticeListener();
    // Waits until the reader listens; false when it did not come up.
    bool ready();
    // Waits until at least `count` notices were heard (or the time is up) and gives them all.
    QStringList heard(int count);
    // The same for the parts that took the focus, each as "name<TAB>its panel's name".
    QStringList focusHeard(int count);
    // The reader hears the game once the game's bridge knows of it: `greet` gives a first notice,
    // again each second until it is heard, so no earlier one is still on its way after it. False
    // when it never is.
    bool hearsTheGame(const std::function<void()>& greet);

private:
    void readLines();
    QProcess reader_;
    QStringList notices_, focus_;
    bool ready_ = false;
};
