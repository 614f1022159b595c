#pragma once
// "Als Fragenset speichern" on a class game's Rückblick: the rounds ticked in its list (at first
// those fewer than half of the class got right) become a set of their own in the folder, named
// after the class game, ready to play or practise; what was saved is said in the button's place.
// Beside it stands how many rounds are ticked; a tick changed offers the button again.
#include "classgame.h"
#include "elements.h"
#include "setfolder.h"
#include <QObject>

class RepeatSaving : public QObject {
    Q_OBJECT
public:
    RepeatSaving(Elements& ui, const SetFolder& folder);

    void offer(const ClassGame& game); // a class game's Rückblick opens
    void withdraw();                   // a single game's
    void save();                       // "Als Fragenset speichern"

signals:
    void saved(const QString& name);

private:
    void tell(const QString& message);
    void countPicks();

    Elements& ui_;
    const SetFolder& folder_;
    std::optional<ClassGame> game_;
};
