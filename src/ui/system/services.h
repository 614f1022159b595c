#pragma once
// The three services of the system that the game calls and whose results it never uses.
#include <QString>
#include <QtGlobal>

class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    // Starts the cue file of that name in the program's folder and returns at once. A new cue
    // stops the one playing; a file that cannot be played gives the default cue.
    virtual void playCue(const QString& fileName) = 0;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens a web or mail link with the system; the result is handed back, and nobody looks at it.
    virtual qint32 openUrl(const QString& url) = 0;
};

class ScreenSaverFlag {
public:
    virtual ~ScreenSaverFlag() = default;
    // On while a game is under way: the screen saver stays away.
    virtual void setScreenSaverRunning(bool on) = 0;
};

struct Services {
    CuePlayer& cues;
    LinkOpener& links;
    ScreenSaverFlag& screenSaver;
};

namespace Cue {
inline const QString Intro = QStringLiteral("intro.vkx");
inline const QString Right = QStringLiteral("richtig.vkx");
inline const QString Wrong = QStringLiteral("falsch.vkx");
inline const QString Finish = QStringLiteral("fertig.vkx");
}
