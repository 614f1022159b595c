#pragma once
// The running round's picture as the phones fetch it, when the teacher lets the phones show
// pictures: under a path of its own that names the round and a random part
// ("/bild/3-5f1c0e9a7b2d4c86.png"), so no other picture, no earlier round's and no file is ever
// served by it. Set by the room on its thread, read by the server's; each look is one lock.
#include "questionpicture.h"
#include <QByteArray>
#include <mutex>
#include <optional>

class RoomPicture {
public:
    struct Served {
        QByteArray contentType; // "image/png", "image/jpeg", "image/webp"
        QByteArray bytes;
    };

    // Serves the picture from now on, in place of any other; returns its path. An empty
    // picture is none: nothing is served and the path is empty.
    QByteArray show(int round, const QuestionPicture& picture);
    void clear();
    // The picture under exactly this path, else nothing.
    std::optional<Served> find(const QByteArray& path) const;

private:
    mutable std::mutex mutex_;
    QByteArray path_;
    Served served_;
};
