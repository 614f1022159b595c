#pragma once
// The sound setting and its stored form ("1" on, "0" off). Every change of the sound box,
// by a click or by start-up, runs the click handling, which writes the stored form.
#include <QString>
#include <optional>

class SoundSetting {
public:
    explicit SoundSetting(QString scoreFile);
    // Start-up: reads the stored setting and says what the box is set to: on for a
    // stored 1, off for a stored 0, nothing (the box stays as it is) for anything else.
    std::optional<bool> load();
    // The box was ticked or unticked: the stored form follows and is written.
    void setSoundOn(bool on);
    // The stored form of the setting, as read or as last written.
    QString storedText() const { return storedText_; }

private:
    QString scoreFile_;
    QString storedText_ = QStringLiteral("1");
};
