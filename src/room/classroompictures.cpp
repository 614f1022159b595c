// The running round's picture on the phones, when the teacher lets the phones show pictures:
// served under a path of its own for as long as its question is open, each phone told where
// right after the round's question.
#include "classroom.h"
#include "phonereplies.h"
#include "roompicture.h"
#include "roomserver.h"

void ClassRoom::setPicturesOnPhones(bool on) { picturesOnPhones_ = on; }

void ClassRoom::showRoundPicture()
{
    const QuestionPicture& picture = currentRound().question.picture;
    picturePath_ = picturesOnPhones_ ? server_->picture().show(round_, picture) : QByteArray();
    if (picturePath_.isEmpty())
        server_->picture().clear();
}

void ClassRoom::hideRoundPicture()
{
    picturePath_.clear();
    if (server_)
        server_->picture().clear();
}

// Only a round with a picture on the phones says so: the page takes every round as one without.
void ClassRoom::sendPicture(int connection)
{
    if (!picturePath_.isEmpty())
        server_->send(connection, PhoneReplies::picture(QString::fromLatin1(picturePath_), currentRound().question.picture.text));
}
