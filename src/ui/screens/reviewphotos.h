#pragma once
// The Rückblick's picture of a set's question: when the round chosen in the list had a picture,
// it shows beside the round's answers (which make room for it), decoded off the window's thread,
// with its words for a screen reader. The history keeps no pictures: the round's set, as it is
// in the folder now, gives it, when it still has that question with a picture.
#include "photodecoder.h"
#include "roundrecord.h"
#include <QObject>
#include <functional>
#include <optional>

struct ReviewScreen;
class SetFolder;

class ReviewPhotos : public QObject {
    Q_OBJECT
public:
    // The picture of a set's question by its text, or none.
    using Find = std::function<QuestionPicture(const QString& set, const QString& question)>;
    ReviewPhotos(ReviewScreen& review, Find find, QObject* parent = nullptr);
    // The pictures of the sets in the folder as last checked: none of a file changed since.
    static Find inFolder(const SetFolder& folder);

    void showRound(const std::optional<RoundRecord>& round);

private:
    void showDecoded(const QImage& image, const QString& text);

    ReviewScreen& review_;
    Find find_;
    PhotoDecoder decoder_;
};
