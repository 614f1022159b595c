#include "soundcues.h"
#include "defaultcue.h"
#include "gamefiles.h"
#include "pcmwave.h"
#include "wholewave.h"
#include <QDir>
#include <QFile>
#include <QSoundEffect>

SoundCues::SoundCues(const QStringList& folders)
    : folders_(folders), defaultCueFile_(QDir::temp().filePath(QStringLiteral("kolibrix-XXXXXX.wav")))
{
}

SoundCues::~SoundCues() = default;

void SoundCues::playCue(const QString& fileName)
{
    QSoundEffect* effect = effectFor(fileName);
    if (!effect || effect->status() == QSoundEffect::Error)
        playDefaultCue();
    else
        start(*effect); // while the file still loads, it plays as soon as it is decoded
}

bool SoundCues::FileStamp::operator==(const FileStamp& other) const
{
    auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && same(modified, other.modified) && same(changed, other.changed);
}

SoundCues::FileStamp SoundCues::stampOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// Made at the file's first cue and kept while the file stays as it was, also when there is none:
// a file that is missing or not whole gets no player and stays with the default cue.
QSoundEffect* SoundCues::effectFor(const QString& fileName)
{
    const QString path = findGameFile(folders_, fileName);
    const FileStamp stamp = stampOf(path);
    const auto [known, isNew] = effects_.try_emplace(fileName);
    CueFile& cue = known->second;
    if (!isNew && cue.stamp == stamp)
        return cue.effect.get();
    if (cue.effect && playing_ == cue.effect.get()) {
        playing_->stop();
        playing_ = nullptr;
    }
    cue.effect.reset();
    cue.stamp = stamp;
    if (!path.isEmpty() && isWholeWave(path)) {
        cue.effect = std::make_unique<QSoundEffect>();
        QSoundEffect* made = cue.effect.get();
        QObject::connect(made, &QSoundEffect::statusChanged, made, [this, made] {
            if (made->status() == QSoundEffect::Error)
                cueFileFailed(*made);
        });
        // The player keeps what it decoded under the source's name, also after the player is
        // gone: each version of the file gets a name of its own.
        QUrl source = QUrl::fromLocalFile(path);
        source.setQuery(QStringLiteral("v=%1").arg(++versions_));
        made->setSource(source);
    }
    return cue.effect.get();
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
        const std::vector<std::int16_t> samples = defaultCueSamples(SampleRate);
        const std::vector<char> wave = pcmWaveFile(samples, SampleRate);
        defaultCue_ = std::make_unique<QSoundEffect>();
        if (defaultCueFile_.open()) {
            defaultCueFile_.write(wave.data(), qint64(wave.size()));
            defaultCueFile_.close();
            // Once decoded, the beep lives in the player: the file goes at once, since the program
            // may end at any moment without a chance to clean up.
            QObject::connect(defaultCue_.get(), &QSoundEffect::statusChanged, defaultCue_.get(), [this] {
                if (defaultCue_->status() != QSoundEffect::Loading)
                    defaultCueFile_.remove();
            });
            defaultCue_->setSource(QUrl::fromLocalFile(defaultCueFile_.fileName()));
        }
    }
    start(*defaultCue_);
}
