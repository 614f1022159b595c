/*
 * Sets up the game window for a test and sends it pointer events as a player's mouse would. The
 * click and move helpers first look up the widget on top at the target's centre and address that
 * one, so covering widgets matter as they do on screen.
 */
#include "testwindow.h"
#include "setchecks.h"
#include <QElapsedTimer>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>

namespace {
QTemporaryDir& checked(QTemporaryDir& dir)
{
    Q_ASSERT(dir.isValid());
    return dir;
}
}

// The comma expression sets the German locale before the window is built.
TestWindow::TestWindow(std::uint64_t seed)
    : random(seed),
      window((QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)),
              std::make_unique<Kolibrix>(fakes.services, random, checked(dir).filePath(QStringLiteral("VKKolibrix.vkx"))))),
      ui(window->ui)
{
    ui.timers.intro->stop();
    window->showCentred();
}

TestWindow::~TestWindow() = default;

void TestWindow::settleSetChecks()
{
    // Events run at least once, even if no check is busy; after 20 seconds the wait ends without a
    // failure.
    QElapsedTimer clock;
    clock.start();
    do
        QTest::qWait(2);
    while (window->setChecks().busy() && clock.elapsed() < 20000);
}

QWidget* widgetUnderPointer(QWidget* target)
{
    QWidget* top = target->window();
    const QPoint centre = target->mapTo(top, target->rect().center());
    return top->childAt(centre);
}

bool clickLikePlayer(QWidget* target)
{
    QWidget* hit = widgetUnderPointer(target);
    // A child of the target still counts as the target.
    if (hit != target && !target->isAncestorOf(hit))
        return false;
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(target, target->rect().center()));
    return true;
}

void movePointerOnto(QWidget* target)
{
    QWidget* hit = widgetUnderPointer(target);
    if (!hit)
        hit = target->window();
    const QPoint local = hit->mapFrom(target->window(), target->mapTo(target->window(), target->rect().center()));
    QMouseEvent move(QEvent::MouseMove, local, hit->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hit, &move);
}
