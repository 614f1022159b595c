/*
 * Supplies the path of the score file and the entry names for the five places. The same index in
 * both arrays belongs to the same place, with place 1 at index 0. The names are keys in existing
 * files: after a change, a value stored under the old name is no longer found.
 */
#include "scorefile.h"
#include "scorefileplace.h"
#include <QCoreApplication>

namespace ScoreFile {

QString path()
{
    // applicationDirPath needs the application object, so that must exist before this is called.
    return ScoreFilePlace::choose(QCoreApplication::applicationDirPath(), ScoreFilePlace::playerFolder());
}

const std::array<QString, 5> PointsEntries = {
    QStringLiteral("1856642134645634564897423VK1"),
    QStringLiteral("nsdfiv8747534394fhzr4t8euhfd89hf8734"),
    QStringLiteral("jd89378438ure8hdsfisdhf89z98fdjhifjhdhf9sdhfdhfi"),
    QStringLiteral("186445g5fd1gfsd1gfsdg4dfg5"),
    QStringLiteral("daschbjciosdccnsxjcn"),
};

const std::array<QString, 5> NameEntries = {
    QStringLiteral("cjsancsz6738mcaskmc"),
    QStringLiteral("vbsdivbscjkvbscjbdsbu1645231566"),
    QStringLiteral("154894f1g8f1g56d1hf6dgh4fgh4dgf"),
    QStringLiteral("dncvudshgfnbklcmnbdoifjgboidfhu"),
    QStringLiteral("vbisdgbfnbfd"),
};

} // namespace ScoreFile
