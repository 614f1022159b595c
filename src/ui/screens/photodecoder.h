#pragma once
// Decodes the picture of the question a round is about to ask, on a worker thread, so the window
// never waits for it: the round's set-up hands it over, the board shows it once it is decoded,
// which is long before the question opens. Only the latest picture counts: one handed over later
// makes an earlier one's result of no use. Decoded as untrusted still, though the set's check
// read its header: the kind from its own bytes, at most 4096 x 4096, under an allocation limit.
#include "questionpicture.h"
#include <QImage>
#include <QObject>

class PhotoDecoder : public QObject {
    Q_OBJECT
public:
    explicit PhotoDecoder(QObject* parent = nullptr);

    // Starts decoding the picture; an empty one is shown as none at once.
    void decode(const QuestionPicture& picture);
    // The picture last decoded, or a null image while none is there.
    const QImage& image() const { return image_; }

    // Decodes bytes as the set's check allowed them; a null image when they do not decode.
    static QImage decoded(const QByteArray& bytes);

signals:
    // The picture, decoded, with its words; a null image when there is none or it did not decode.
    void decodedPicture(const QImage& image, const QString& text);

private:
    quint64 generation_ = 0;
    QString text_;
    QImage image_;
};
