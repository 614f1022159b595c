#include "photodecoder.h"
#include "picturefile.h"
#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

PhotoDecoder::PhotoDecoder(QObject* parent) : QObject(parent) {}

QImage PhotoDecoder::decoded(const QByteArray& bytes)
{
    const QByteArray kind = PictureFile::kindOf(bytes);
    if (kind.isEmpty() || bytes.size() > PictureFile::MaxBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, kind);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(PictureFile::AllocationLimitMb);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > PictureFile::MaxSide || size.height() > PictureFile::MaxSide)
        return {};
    const QImage image = reader.read();
    // Painted as it is stored: a palette or a single bit would be dithered on its way to the screen.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

void PhotoDecoder::decode(const QuestionPicture& picture)
{
    // A decoding still under way is of no use now: its result is dropped when it comes.
    const quint64 generation = ++generation_;
    text_ = picture.text;
    image_ = QImage();
    if (picture.isEmpty()) {
        emit decodedPicture(image_, text_);
        return;
    }
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        if (generation == generation_) {
            image_ = watcher->result();
            emit decodedPicture(image_, text_);
        }
        watcher->deleteLater();
    });
    // The bytes are copied into the task: nothing of this object is touched off its thread.
    watcher->setFuture(QtConcurrent::run(&PhotoDecoder::decoded, picture.bytes));
}
