#pragma once
// Services that only remember how they were called.
#include "services.h"
#include <QStringList>
#include <functional>
#include <vector>

class FakeCues : public CuePlayer {
public:
    void playCue(const QString& fileName) override
    {
        played << fileName;
        if (whenPlayed)
            whenPlayed(fileName);
    }
    QStringList played;
    std::function<void(const QString&)> whenPlayed; // looks at the screen at the moment a cue starts
};

class FakeLinks : public LinkOpener {
public:
    qint32 openUrl(const QString& url) override
    {
        opened << url;
        return answer;
    }
    QStringList opened;
    qint32 answer = 42; // 2: the desktop has no program for it
};

class FakeScreenSaver : public ScreenSaverFlag {
public:
    void setScreenSaverRunning(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;
};

struct FakeServices {
    FakeCues cues;
    FakeLinks links;
    FakeScreenSaver screenSaver;
    Services services{cues, links, screenSaver};
};
