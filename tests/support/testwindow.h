#pragma once
// The real game window for tests: stand-in services, a seeded generator, a score file in a
// folder of the test's own, a German locale. The intro timer is stopped so that no dissolve
// starts while a test lets events run.
#include "fakeservices.h"
#include "kolibrix.h"
#include "screenstate.h"
#include <QTemporaryDir>
#include <memory>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }

struct TestWindow {
    explicit TestWindow(std::uint64_t seed = 1);
    ~TestWindow();

    QString scoreFile() const { return dir.filePath(QStringLiteral("VKKolibrix.vkx")); }
    // The sets are checked on a thread of their own: lets every check under way come in, and
    // whatever it shows, as a player who waits a moment sees it.
    void settleSetChecks();

    QTemporaryDir dir;
    FakeServices fakes;
    Random random;
    std::unique_ptr<Kolibrix> window;
    Elements& ui;
};

// Clicks a widget where the player would: at its centre, through whatever lies on top there.
// Returns false (and clicks nothing) when another widget covers that place.
bool clickLikePlayer(QWidget* target);
// The widget that the pointer reaches at the centre of target.
QWidget* widgetUnderPointer(QWidget* target);
// Moves the pointer onto the centre of the widget (a pointer move event, no button).
void movePointerOnto(QWidget* target);
