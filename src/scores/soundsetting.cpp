#include "soundsetting.h"
#include "profile.h"
#include "scorefile.h"
#include <QCheckBox>
#include <QLocale>

SoundSetting::SoundSetting(QCheckBox* soundBox, QString scoreFile) : check1_(soundBox), scoreFile_(std::move(scoreFile))
{
    connect(check1_, &QCheckBox::toggled, this, &SoundSetting::Check1Clicked);
}

void SoundSetting::load()
{
    text12_ = GetINISetting(scoreFile_, ScoreFile::Section, ScoreFile::SoundEntry, ScoreFile::SoundDefault);
    bool isNumber = false;
    const double value = QLocale().toDouble(text12_, &isNumber);
    if (isNumber && value == 1)
        check1_->setChecked(true);
    else if (isNumber && value == 0)
        check1_->setChecked(false); // runs the click handling, which writes "0" back
}

void SoundSetting::Check1Clicked()
{
    text12_ = check1_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    SaveINISetting(scoreFile_, ScoreFile::Section, ScoreFile::SoundEntry, text12_);
}
