/*
 * Each round handed in is looked up through find_ by its set and its question's text, and the
 * picture found goes to the decoder. The decoder's signal brings the image back to showDecoded(),
 * which shares the strip between answers and photo.
 */
#include "reviewphotos.h"
#include "elements.h"
#include "setfolder.h"

namespace {
// Beside the answers at the right end of their strip; the answers keep the rest of it.
constexpr double ReviewPhotoWidth = 1275;
constexpr double BesideAnswers = 60;
}

ReviewPhotos::ReviewPhotos(ReviewScreen& review, Find find, QObject* parent)
    : QObject(parent), review_(review), find_(std::move(find))
{
    connect(&decoder_, &PhotoDecoder::decodedPicture, this, &ReviewPhotos::showDecoded);
}

ReviewPhotos::Find ReviewPhotos::inFolder(const SetFolder& folder)
{
    // The folder is captured by reference, so it must outlive the returned function. The sets are
    // read at each call, and the first match with a picture wins.
    return [&folder](const QString& set, const QString& question) {
        for (const QuestionSet& s : folder.asChecked(nullptr))
            if (s.name == set)
                for (const SetQuestion& q : s.questions)
                    if (q.text == question && !q.picture.isEmpty())
                        return q.picture;
        return QuestionPicture();
    };
}

void ReviewPhotos::showRound(const std::optional<RoundRecord>& round)
{
    const QuestionPicture picture =
        round && !round->questionSet.isEmpty() && find_ ? find_(round->questionSet, round->question) : QuestionPicture();
    decoder_.decode(picture);
}

void ReviewPhotos::showDecoded(const QImage& image, const QString& text)
{
    ReviewDetails* details = review_.details;
    // The width comes from the list, since the details may still be narrowed by an earlier
    // picture. A strip 5000 wide leaves the answers 5000 - 1275 - 60 = 3665.
    const QRectF strip(details->twipsLeft(), details->twipsTop(), review_.rounds->twipsWidth(), details->twipsHeight());
    const double answers = image.isNull() ? strip.width() : strip.width() - ReviewPhotoWidth - BesideAnswers;
    details->resizeTwips(answers, strip.height());
    review_.photo->placeTwips(strip.right() - ReviewPhotoWidth, strip.top(), ReviewPhotoWidth, strip.height());
    review_.photo->setImage(image);
    review_.photo->setDescription(text);
    review_.photo->setVisible(!image.isNull());
}
