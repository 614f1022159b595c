/*
 * Keeps one picture together with the path it is served under. Showing a picture swaps both under
 * the lock, so a lookup never pairs one picture's path with another's bytes.
 */
#include "roompicture.h"
#include <QRandomGenerator>

QByteArray RoomPicture::show(int round, const QuestionPicture& picture)
{
    static const QByteArray types[][2] = {{"png", "image/png"}, {"jpeg", "image/jpeg"}, {"webp", "image/webp"}};
    QByteArray contentType;
    for (const auto& [kind, type] : types)
        if (picture.kind == kind)
            contentType = type;
    // A kind outside the table counts as no picture. clear() takes the mutex itself, so it must be
    // called before show() locks it.
    if (picture.isEmpty() || contentType.isEmpty()) {
        clear();
        return {};
    }
    quint64 random = 0;
    QRandomGenerator::system()->fillRange(&random, 1);
    // Padding keeps the random part at 16 digits even when the number is small: 255 becomes
    // 00000000000000ff.
    const QByteArray path = "/bild/" + QByteArray::number(round) + '-' + QByteArray::number(random, 16).rightJustified(16, '0')
                          + '.' + (picture.kind == "jpeg" ? QByteArray("jpg") : picture.kind);
    const std::lock_guard lock(mutex_);
    path_ = path;
    served_ = {contentType, picture.bytes};
    return path;
}

void RoomPicture::clear()
{
    const std::lock_guard lock(mutex_);
    path_.clear();
    served_ = {};
}

std::optional<RoomPicture::Served> RoomPicture::find(const QByteArray& path) const
{
    const std::lock_guard lock(mutex_);
    if (path_.isEmpty() || path != path_)
        return std::nullopt;
    // The copy is made while the lock is held, so a later show() or clear() cannot change what the
    // caller got.
    return served_;
}
