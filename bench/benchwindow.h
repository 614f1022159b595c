#pragma once
// The game's window as the benchmarks run it: silent services, a score file in a folder of its
// own, a generator seeded from the clock or with a number given for a repeatable run; and the
// peak memory of the process.
#include "kolibrix.h"
#include "peakmemory.h"
#include "services.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

struct QuietServices : CuePlayer, LinkOpener, ScreenSaverFlag {
    void playCue(const QString&) override {}
    qint32 openUrl(const QString&) override { return 42; }
    void setScreenSaverRunning(bool) override {}
};

struct BenchWindow {
    BenchWindow() : random(Random::seededFromClock()) {}
    explicit BenchWindow(std::uint64_t seed) : random(seed) {}

    QuietServices quiet;
    Services services{quiet, quiet, quiet};
    Random random;
    QTemporaryDir dir;
    Kolibrix window{services, random, dir.filePath(QStringLiteral("VKKolibrix.vkx"))};
};
