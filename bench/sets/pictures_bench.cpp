// A set of 100 questions with pictures of about 200 KB (20 MB in all) checked within the set's
// budget: each picture's kind, size and dimensions read from its header, its end looked at. And
// the board's side: each picture decoded off the window's thread, then its first frame at full
// screen on a 3840 x 2160 screen (the question's place and the larger one between rounds), the
// scaled copy made and painted (goal: 50 ms after the question opens, whose picture was decoded
// while its round was set up). Run offscreen: QT_QPA_PLATFORM=offscreen bench_pictures
#include "photo.h"
#include "photodecoder.h"
#include "questionset.h"
#include "setbudget.h"
#include "setfit.h"
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A JPEG of noise over a few colour bands: about `bytes` long, as a photograph of that size is.
QByteArray photograph(int seed, qint64 bytes)
{
    QRandomGenerator random{quint32(seed)};
    for (int side = 300;; side += 8) {
        QImage image(side, side * 3 / 4, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(int(random.bounded(256)), (y * 255) / image.height(), (x * 255) / image.width()));
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 80);
        if (encoded.size() >= bytes)
            return encoded;
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Bilder"));
    QByteArray csv = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Bild;Bildtext\n";
    std::vector<QByteArray> pictures;
    qint64 total = 0;
    for (int i = 0; i < 100; ++i) {
        pictures.push_back(photograph(i, 205'000));
        total += pictures.back().size();
        QFile file(dir.filePath(QStringLiteral("Bilder/bild%1.jpg").arg(i)));
        file.open(QIODevice::WriteOnly);
        file.write(pictures.back());
        csv += QByteArray::number(i % 20 + 1) + ";Was zeigt Bild " + QByteArray::number(i) + "?;a;b;c;d;bild"
             + QByteArray::number(i) + ".jpg;Farbiges Rauschen Nummer " + QByteArray::number(i) + "\n";
    }
    QFile set(dir.filePath(QStringLiteral("Bilder.csv")));
    set.open(QIODevice::WriteOnly);
    set.write(csv);
    set.close();
    std::printf("100 pictures, %.1f MB in all (%.0f KB each on average)\n", double(total) / 1e6, double(total) / 100 / 1e3);

    const SetFit fit;
    std::vector<double> walls, budgets, held;
    for (int run = 0; run < 9; ++run) {
        SetBudget budget;
        QElapsedTimer timer;
        timer.start();
        const QuestionSet checked = QuestionSet::read(set.fileName(), fit.test(), nullptr, budget);
        walls.push_back(double(timer.nsecsElapsed()) / 1e6);
        budgets.push_back(double(budget.processorNs()) / 1e6);
        held.push_back(double(budget.peakBytes()) / 1e6);
        if (!checked.playable() || budget.exceeded()) {
            std::printf("the set was refused: %s\n", qPrintable(checked.faults.value(0)));
            return 1;
        }
    }
    std::printf("check of the set (median of 9)           %7.1f ms, processor %7.1f ms of the budget's 1000 ms, "
                "%.1f MB held of 100 MB\n",
                median(walls), median(budgets), median(held));

    // On a 3840 x 2160 screen the stage is shown 4.8 times its window size.
    constexpr double Scale = 2160.0 / 449.0;
    Photo question(nullptr), between(nullptr);
    question.resize(int(7695 / 15.0 * Scale), int(1200 / 15.0 * Scale));
    between.resize(int(8895 / 15.0 * Scale), int(2760 / 15.0 * Scale));
    std::vector<double> decodes, questionFrames, betweenFrames;
    for (const QByteArray& bytes : pictures) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = PhotoDecoder::decoded(bytes);
        decodes.push_back(double(timer.nsecsElapsed()) / 1e6);
        for (auto [photo, frames] : {std::pair{&question, &questionFrames}, std::pair{&between, &betweenFrames}}) {
            timer.restart();
            photo->setImage(image);
            photo->grab();
            frames->push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    const auto worst = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("decoding one picture (off the window)     median %6.1f ms, at most %6.1f ms\n", median(decodes), worst(decodes));
    std::printf("first frame, question's place %4dx%-4d  median %6.1f ms, at most %6.1f ms\n", question.width(),
                question.height(), median(questionFrames), worst(questionFrames));
    std::printf("first frame, between rounds  %4dx%-4d  median %6.1f ms, at most %6.1f ms\n", between.width(),
                between.height(), median(betweenFrames), worst(betweenFrames));
    return 0;
}
