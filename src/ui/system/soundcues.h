#pragma once
// Plays the cue files, each from the first of its folders that holds it (see gamefiles.h). Each
// file gets its one player, made at its first cue and kept while the file stays as it was; a file
// that comes, goes or is replaced gets a new one at its next cue. The file is decoded in the
// background and the call returns at once. A new cue stops the one playing. A file that is
// missing, cut off or cannot be decoded gives the default
// cue. On a machine without an audio device everything goes on the same way, only silent.
#include "services.h"
#include <QStringList>
#include <QTemporaryFile>
#include <map>
#include <memory>
#include <sys/stat.h>

class QSoundEffect;

class SoundCues : public CuePlayer {
public:
    explicit SoundCues(const QStringList& folders);
    ~SoundCues() override;

    void playCue(const QString& fileName) override;

    // The player of the cue last started (the default cue's when it stood in), or none yet.
    const QSoundEffect* playing() const { return playing_; }
    // The player of the default cue, made the first time a cue file fails, or none yet.
    const QSoundEffect* defaultCue() const { return defaultCue_.get(); }

private:
    QSoundEffect* effectFor(const QString& fileName);
    void start(QSoundEffect& effect);
    void playDefaultCue();
    void cueFileFailed(QSoundEffect& effect);

    // A cue file as it lies on disk: which file under that name, its size and its last change.
    struct FileStamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{}, changed{};
        bool operator==(const FileStamp& other) const;
    };
    static FileStamp stampOf(const QString& path);
    struct CueFile {
        FileStamp stamp;
        std::unique_ptr<QSoundEffect> effect; // none for a file that is missing or not whole
    };

    QStringList folders_;
    QTemporaryFile defaultCueFile_;
    std::unique_ptr<QSoundEffect> defaultCue_;
    std::map<QString, CueFile> effects_; // dies first: its handlers reach the above
    QSoundEffect* playing_ = nullptr;
    int versions_ = 0; // of the cue files seen so far
};
