#include "artwork.h"
#include "artbuttons.h"
#include "artcategories.h"
#include "artgame.h"
#include "artintro.h"
#include "arttitles.h"
#include "artwindow.h"
#include "subjectcards.h"
#include <QCache>
#include <algorithm>
#include <future>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QObject>
#include <QPainter>

namespace Artwork {

void paint(Picture picture, QPainter& p, QSize size)
{
    const int n = int(picture);
    if (n >= int(Picture::Titel1) && n <= int(Picture::Titel8))
        return Art::paintTitle(p, size, n - int(Picture::Titel1) + 1);
    if (n >= int(Picture::Category1) && n <= int(Picture::Category20))
        return Art::paintCategory(p, size, n - int(Picture::Category1) + 1);
    if (n >= int(Picture::SubjectMathe) && n <= int(Picture::SubjectSprache))
        return Art::paintSubjectCard(p, size, picture);
    switch (picture) {
    case Picture::ButtonStart:
    case Picture::ButtonRegeln:
    case Picture::ButtonHighscore:
    case Picture::ButtonInfo:
    case Picture::ButtonEnde:
    case Picture::ButtonNochMal:
    case Picture::ButtonOK:
    case Picture::ButtonZurueck:
    case Picture::ButtonRueckblick:
    case Picture::Joker:
    case Picture::ButtonStatistik:
    case Picture::ButtonVerlaufLoeschen:
    case Picture::ButtonJa:
    case Picture::ButtonNein:
    case Picture::ButtonEigeneFragen:
    case Picture::ButtonImportieren:
    case Picture::ButtonVorlage:
    case Picture::ButtonBearbeiten:
    case Picture::ButtonNeuEinlesen:
    case Picture::ButtonEntfernen:
    case Picture::ButtonUeben:
    case Picture::ButtonWeiter:
    case Picture::ButtonBeenden:
    case Picture::ButtonKlassenquiz:
    case Picture::ButtonLosGehts:
    case Picture::ButtonErgebnisseSpeichern:
    case Picture::ButtonAussperren:
    case Picture::ButtonTeamWechseln:
    case Picture::ButtonNeu:
    case Picture::ButtonInTabelle:
    case Picture::ButtonSpeichern:
    case Picture::ButtonZeileDazu:
    case Picture::ButtonZeileWeg:
    case Picture::ButtonBildWaehlen:
    case Picture::ButtonAlsFragenset:
    case Picture::ButtonMehrZeit:
        return Art::paintButton(p, size, picture);
    case Picture::CategoryNeutral: return Art::paintNeutralCategory(p, size);
    case Picture::Richtig: return Art::paintVerdict(p, size, true);
    case Picture::Falsch: return Art::paintVerdict(p, size, false);
    case Picture::TickMark: return Art::paintVerdictMark(p, size, true);
    case Picture::CrossMark: return Art::paintVerdictMark(p, size, false);
    case Picture::Balloons: return Art::paintBalloons(p, size);
    case Picture::Rosette: return Art::paintRosette(p, size);
    case Picture::Logo: return Art::paintLogo(p, size);
    case Picture::Praesentiert: return Art::paintPraesentiert(p, size);
    case Picture::Slogan: return Art::paintSlogan(p, size);
    case Picture::GameTitle: return Art::paintGameTitle(p, size);
    case Picture::TimeBanner: return Art::paintTimeBanner(p, size);
    case Picture::Stripe: return Art::paintStripe(p, size);
    case Picture::Icon: return Art::paintIcon(p, size);
    case Picture::HandPointer: return Art::paintHandPointer(p, size);
    default: return;
    }
}

namespace {

// The cache holds what a screen shows. At full screen on a 4K screen one picture takes up to
// 10 MiB and the play screen with all it may show about 15 MiB; the pictures shown only once
// (the intro's, each round's category) are let go when they are hidden (forget), and beyond
// the limit the pictures least recently shown make way for new ones.
constexpr qsizetype CacheKiB = 24 * 1024;

// A picture let go gives its memory back to the system at once: glibc's malloc would otherwise
// raise its threshold for mappings to the size of a freed picture and keep the next ones of that
// size in its heap, where freed memory stays with the process.
void mapEveryPictureApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

QCache<QString, QPixmap>& cache()
{
    static QCache<QString, QPixmap> kept((mapEveryPictureApart(), CacheKiB));
    return kept;
}

// Pictures being painted on a thread of their own, by key; only the window's thread looks at it.
std::map<QString, std::shared_future<QImage>>& paintingAhead()
{
    static std::map<QString, std::shared_future<QImage>> painting;
    return painting;
}

QImage painted(Picture picture, QSize size, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(picture, p, size);
    return image;
}

QString keyPrefix(Picture picture) { return QStringLiteral("%1/").arg(int(picture)); }

QString key(Picture picture, QSize size, qreal dpr)
{
    return keyPrefix(picture) + QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(dpr);
}

} // namespace

bool isKept(Picture picture, QSize size, qreal dpr) { return cache().contains(key(picture, size, dpr)); }

QPixmap keptAtAnotherSize(Picture picture, qreal dpr)
{
    const QString prefix = keyPrefix(picture);
    const QString ratio = QStringLiteral("@%1").arg(dpr);
    QPixmap largest;
    for (const QString& k : cache().keys())
        if (k.startsWith(prefix) && k.endsWith(ratio)) {
            const QPixmap* kept = cache().object(k);
            if (largest.isNull() || kept->width() > largest.width())
                largest = *kept;
        }
    return largest;
}

QPixmap pixmap(Picture picture, QSize size, qreal dpr)
{
    const QString name = key(picture, size, dpr);
    if (const QPixmap* cached = cache().object(name))
        return *cached;
    QImage image;
    if (const auto ahead = paintingAhead().find(name); ahead != paintingAhead().end()) {
        image = ahead->second.get();
        paintingAhead().erase(ahead);
    } else {
        image = painted(picture, size, dpr);
    }
    const QPixmap pm = QPixmap::fromImage(std::move(image));
    cache().insert(name, new QPixmap(pm), std::max<qsizetype>(1, qsizetype(pm.width()) * pm.height() * 4 / 1024));
    return pm;
}

void paintAhead(QObject* owner, Picture picture, QSize size, qreal dpr)
{
    const QString name = key(picture, size, dpr);
    if (cache().contains(name) || paintingAhead().count(name))
        return;
    paintingAhead()[name] = std::async(std::launch::async, [=] { return painted(picture, size, dpr); }).share();
    // Letting go of a painting not taken waits for its thread: while the application still runs,
    // whose painting it uses, never at the program's very end.
    QObject::connect(owner, &QObject::destroyed, [name] { paintingAhead().erase(name); });
}

void forget(Picture picture)
{
    const QString prefix = keyPrefix(picture);
    for (const QString& key : cache().keys())
        if (key.startsWith(prefix))
            cache().remove(key);
    std::erase_if(paintingAhead(), [&](const auto& ahead) { return ahead.first.startsWith(prefix); });
}

} // namespace Artwork
