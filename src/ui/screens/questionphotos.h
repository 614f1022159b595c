#pragma once
// The picture of a set's question on the board, in the single game, Üben and the Klassenquiz:
// between rounds in place of the category's card and larger than it, during the question in the
// room between the question's text and the answers, which keep their places. The picture is
// decoded off the window's thread when the round is set up (photodecoder.h).
#include "photodecoder.h"
#include <QObject>

struct PlayScreen;
struct Question;

class QuestionPhotos : public QObject {
    Q_OBJECT
public:
    QuestionPhotos(PlayScreen& play, QObject* parent = nullptr);

    // The question the board now shows: its picture decoded and placed, or none.
    void show(const Question& question);
    // Whether the question shown has a picture (it may still be decoding).
    bool hasPicture() const { return hasPicture_; }
    const PhotoDecoder& decoder() const { return decoder_; }

signals:
    // The picture is decoded and on the board, or the question has none.
    void shown();
    // The question shown now has a picture where the one before had none, or the other way round:
    // what the screen shows changes.
    void pictureChanged();

private:
    void placeUnderQuestion();
    void showDecoded(const QImage& image, const QString& text);

    PlayScreen& play_;
    PhotoDecoder decoder_;
    bool hasPicture_ = false;
};
