// The cards of a set's own categories: a school subject or topic gets its painted card, matched
// by the name's words without regard to case and accents; any other name the neutral card.
#include "artwork.h"
#include "subjectcards.h"
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Named {
    const char* category;
    Picture card;
};

class SubjectCards : public testing::TestWithParam<Named> {};

TEST_P(SubjectCards, TheNameChoosesItsCard)
{
    EXPECT_EQ(int(Art::subjectCard(QString::fromUtf8(GetParam().category))), int(GetParam().card))
        << GetParam().category;
}

INSTANTIATE_TEST_SUITE_P(Names, SubjectCards, testing::Values(
    Named{"Mathe", Picture::SubjectMathe},
    Named{"MATHEMATIK", Picture::SubjectMathe},
    Named{"Deutsch", Picture::SubjectDeutsch},
    Named{"englisch", Picture::SubjectEnglisch},
    Named{"Französisch", Picture::SubjectFranzoesisch},
    Named{"Franzoesisch", Picture::SubjectFranzoesisch},
    Named{"FRANZÖSISCH", Picture::SubjectFranzoesisch},
    Named{"Latein", Picture::SubjectLatein},
    Named{"Erdkunde", Picture::SubjectErdkunde},
    Named{"Geografie", Picture::SubjectErdkunde},
    Named{"Géographie", Picture::SubjectErdkunde},
    Named{"Biologie", Picture::SubjectBiologie},
    Named{"Chemie", Picture::SubjectChemie},
    Named{"Physik", Picture::SubjectPhysik},
    Named{"Geschichte", Picture::SubjectGeschichte},
    Named{"Politik", Picture::SubjectPolitik},
    Named{"Kunst", Picture::SubjectKunst},
    Named{"Musik", Picture::SubjectMusik},
    Named{"Sport", Picture::SubjectSport},
    Named{"Religion", Picture::SubjectReligion},
    Named{"Ethik", Picture::SubjectEthik},
    Named{"Informatik", Picture::SubjectInformatik},
    Named{"Tiere", Picture::SubjectTiere},
    Named{"Natur", Picture::SubjectNatur},
    Named{"Technik", Picture::SubjectTechnik},
    Named{"Sprache", Picture::SubjectSprache},
    // A subject among other words: the first word that names one.
    Named{"Erdkunde 7b", Picture::SubjectErdkunde},
    Named{"Klasse 7b: Mathe", Picture::SubjectMathe},
    Named{"Deutsch – Grammatik", Picture::SubjectDeutsch},
    Named{"Mathe und Physik", Picture::SubjectMathe},
    Named{"(Musik)", Picture::SubjectMusik},
    // Other names, and words that only begin like a subject, keep the neutral card.
    Named{"Klasse 7b", Picture::CategoryNeutral},
    Named{"Kunststoffe", Picture::CategoryNeutral},
    Named{"Sportlich", Picture::CategoryNeutral},
    Named{"Mathematiker", Picture::CategoryNeutral},
    Named{"", Picture::CategoryNeutral},
    Named{"?!", Picture::CategoryNeutral}));

QImage painted(Picture card, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Artwork::paint(card, p, size);
    return image;
}

TEST(SubjectCardsLook, EveryCardIsPaintedAndNoTwoAlike)
{
    QSet<QByteArray> seen;
    for (int n = int(Picture::SubjectMathe); n <= int(Picture::SubjectSprache); ++n) {
        const QImage image = painted(Picture(n), QSize(381, 169));
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
        EXPECT_FALSE(seen.contains(pixels)) << "card " << n << " looks like another";
        seen.insert(pixels);
        // The motif's box at the left is painted; so is the part that holds the name.
        EXPECT_GT(qAlpha(image.pixel(40, 84)), 0) << n;
        EXPECT_GT(qAlpha(image.pixel(300, 84)), 0) << n;
    }
    EXPECT_FALSE(seen.contains(QByteArray(reinterpret_cast<const char*>(painted(Picture::CategoryNeutral, QSize(381, 169)).constBits()),
                                          int(painted(Picture::CategoryNeutral, QSize(381, 169)).sizeInBytes()))));
}

// The name is white on the card's right part: it must stay dark enough there for the name to read
// (a contrast of 4.5 : 1 against white).
TEST(SubjectCardsLook, TheNamesPartIsDarkEnoughForWhiteText)
{
    auto luminance = [](QRgb px) {
        auto channel = [](int c) {
            const double s = c / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(px)) + 0.7152 * channel(qGreen(px)) + 0.0722 * channel(qBlue(px));
    };
    for (int n = int(Picture::SubjectMathe); n <= int(Picture::SubjectSprache); ++n) {
        const QImage image = painted(Picture(n), QSize(381, 169));
        double sum = 0;
        int count = 0;
        for (int y = 40; y < 130; y += 3)
            for (int x = 200; x < 360; x += 3, ++count)
                sum += luminance(image.pixel(x, y));
        const double contrast = 1.05 / (sum / count + 0.05);
        EXPECT_GE(contrast, 4.5) << "card " << n;
    }
}

} // namespace
