#pragma once
// The sound box and its stored form Text12 ("1" on, "0" off). Every change of the box,
// by a click or by start-up, runs the click handling, which writes the stored form.
#include <QObject>
#include <QString>
class QCheckBox;

class SoundSetting : public QObject {
public:
    SoundSetting(QCheckBox* soundBox, QString scoreFile);
    // Start-up: reads the stored setting into Text12 and sets the box from it.
    void load();
    // The stored form of the setting, as read or as last written.
    QString Text12() const { return text12_; }

private:
    void Check1Clicked();
    QCheckBox* check1_;
    QString scoreFile_;
    QString text12_ = QStringLiteral("1");
};
