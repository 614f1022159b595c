#pragma once
// What the tests of the deferred cue player share: the build folder with the sound module and the
// cue files, waiting for the module to settle, and a window that shows its first frame.
#include "deferredcues.h"
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

inline const QString BuildFolder = QStringLiteral(KOLIBRIX_CUE_FOLDER);

inline bool settles(const DeferredCues& cues)
{
    return QTest::qWaitFor([&cues] {
        return cues.state() == DeferredCues::State::Ready || cues.state() == DeferredCues::State::Silent;
    }, 10000);
}

class DeferredCuesTest : public ::testing::Test {
protected:
    void showWindow()
    {
        window = std::make_unique<QWindow>();
        window->resize(200, 100);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    std::unique_ptr<QWindow> window;
};
