/*
 * Hands a question's picture to the decoder and puts the result into both photos of the play
 * screen when its signal comes. The room is measured from the question's label, so its text must
 * be set before show().
 */
#include "questionphotos.h"
#include "elements.h"
#include "photo.h"
#include "question.h"
#include <QFontMetrics>

namespace {
// Where the answers' keys begin, under the question's field: the picture ends above them.
constexpr double AnswersTop = 4200;
constexpr double Gap = 90;
}

QuestionPhotos::QuestionPhotos(PlayScreen& play, QObject* parent) : QObject(parent), play_(play)
{
    connect(&decoder_, &PhotoDecoder::decodedPicture, this, &QuestionPhotos::showDecoded);
}

void QuestionPhotos::show(const Question& question)
{
    const bool had = hasPicture_;
    hasPicture_ = !question.picture.isEmpty();
    placeUnderQuestion();
    // An empty picture is reported within this call, so showDecoded() runs before pictureChanged()
    // and hasPicture_ must already be right.
    decoder_.decode(question.picture);
    if (had != hasPicture_)
        emit pictureChanged();
}

void QuestionPhotos::showDecoded(const QImage& image, const QString& text)
{
    for (Photo* photo : {play_.roundPhoto, play_.questionPhoto}) {
        photo->setImage(image);
        photo->setDescription(text);
    }
    emit shown();
}

// Below the lines the question's text takes, as wide as its field.
void QuestionPhotos::placeUnderQuestion()
{
    Label* text = play_.questionText;
    const double twipsPerPixel = text->height() > 0 ? text->twipsHeight() / text->height() : 15.0;
    const QFontMetrics metrics(text->fittedFont());
    const QRect lines = metrics.boundingRect(text->textBox(), text->textFlags(), text->shownText());
    const double top = text->twipsTop() + lines.height() * twipsPerPixel + Gap;
    // Long text leaves no room: with top at 4150 the height would be 4200 - 90 - 4150 = -40, and
    // becomes 0.
    play_.questionPhoto->placeTwips(text->twipsLeft(), top, text->twipsWidth(), std::max(0.0, AnswersTop - Gap - top));
}
