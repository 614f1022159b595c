#pragma once
// What the tests of the cue player share: waiting for a player to load, and a wave it refuses.
#include <QByteArray>
#include <QSoundEffect>
#include <QTest>
#include <utility>

inline bool finishedLoading(const QSoundEffect* effect)
{
    return QTest::qWaitFor([effect] { return effect->status() != QSoundEffect::Loading; }, 10000);
}

// A whole wave of float samples: it looks like a cue file, but the player takes only integer PCM.
inline QByteArray floatWave()
{
    QByteArray wave("RIFF");
    auto number = [&wave](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.append(char((value >> (8 * i)) & 0xff));
    };
    const quint32 dataSize = 4410 * 4;
    number(36 + dataSize, 4);
    wave.append("WAVEfmt ");
    for (const auto& [value, bytes] : {std::pair{16u, 4}, {3u, 2}, {1u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {32u, 2}})
        number(value, bytes); // format 3: IEEE float, one channel, 32 bits
    wave.append("data");
    number(dataSize, 4);
    return wave.append(QByteArray(int(dataSize), '\0'));
}
