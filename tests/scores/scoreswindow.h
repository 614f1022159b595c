#pragma once
// The real window on stand-in services, with its score file in a folder of its own.
#include "kolibrix.h"
#include "scoresfiles.h"
#include "fakeservices.h"
#include <QTemporaryDir>
#include <memory>

class ScoresWindow {
public:
    ScoresWindow();
    // A window started as the program starts, on the score file as it lies in the folder now.
    Kolibrix& start();
    // The end of a game with this name and this score in tenths of a point.
    void endGame(const QString& player, int scoreTenths);

    QString path() const { return dir.filePath(QStringLiteral("VKKolibrix.vkx")); }
    void writeFile(const QByteArray& bytes) const { writeBytes(path(), bytes); }
    QByteArray fileBytes() const { return readBytes(path()); }

    QTemporaryDir dir;
    FakeServices services;
    std::unique_ptr<Random> random;
    std::unique_ptr<Kolibrix> window;
};

// The score file's lines for these entries, in this order, under the score file's section.
QByteArray scoreFileText(const QList<QPair<QString, QByteArray>>& entries, const char* lineEnd = "\r\n");
