#include "soundcues.h"
#include "defaultcue.h"
#include "gamefiles.h"
#include "pcmwave.h"
#include "wholewave.h"
#include <QDir>
#include <QSoundEffect>

SoundCues::SoundCues(const QStringList& folders)
    : folders_(folders), defaultCueFile_(QDir::temp().filePath(QStringLiteral("kolibrix-XXXXXX.wav")))
{
}

SoundCues::~SoundCues() = default;

void SoundCues::PlayCue(const QString& fileName)
{
    QSoundEffect* effect = effectFor(fileName);
    if (!effect || effect->status() == QSoundEffect::Error)
        playDefaultCue();
    else
        start(*effect); // while the file still loads, it plays as soon as it is decoded
}

// Made at the file's first cue and kept, also when there is none: a file that is missing or not
// whole gets no player and stays with the default cue.
QSoundEffect* SoundCues::effectFor(const QString& fileName)
{
    if (const auto known = effects_.find(fileName); known != effects_.end())
        return known->second.get();
    std::unique_ptr<QSoundEffect>& effect = effects_[fileName];
    const QString path = FindGameFile(folders_, fileName);
    if (!path.isEmpty() && IsWholeWave(path)) {
        effect = std::make_unique<QSoundEffect>();
        QSoundEffect* made = effect.get();
        QObject::connect(made, &QSoundEffect::statusChanged, made, [this, made] {
            if (made->status() == QSoundEffect::Error)
                cueFileFailed(*made);
        });
        effect->setSource(QUrl::fromLocalFile(path));
    }
    return effect.get();
}

void SoundCues::start(QSoundEffect& effect)
{
    if (playing_)
        playing_->stop();
    playing_ = &effect;
    effect.play();
}

// The file turned out unplayable while its cue was waiting for it: the default cue takes its place.
// A cue that has been followed by another one in the meantime stays quiet.
void SoundCues::cueFileFailed(QSoundEffect& effect)
{
    if (playing_ == &effect)
        playDefaultCue();
}

void SoundCues::playDefaultCue()
{
    if (!defaultCue_) {
        // The player reads only files, so the built-in beep goes to a temporary one, once.
        constexpr int SampleRate = 44100;
        const std::vector<std::int16_t> samples = DefaultCueSamples(SampleRate);
        const std::vector<char> wave = PcmWaveFile(samples, SampleRate);
        defaultCue_ = std::make_unique<QSoundEffect>();
        if (defaultCueFile_.open()) {
            defaultCueFile_.write(wave.data(), qint64(wave.size()));
            defaultCueFile_.close();
            defaultCue_->setSource(QUrl::fromLocalFile(defaultCueFile_.fileName()));
        }
    }
    start(*defaultCue_);
}
