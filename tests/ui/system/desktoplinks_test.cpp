// The real link opener, with the desktop's URL handlers replaced by one that only takes notes.
#include "desktoplinks.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <ostream>

namespace {
class LinkCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

struct Link {
    const char* name;
    const char* url;
};

void PrintTo(const Link& link, std::ostream* out) { *out << link.url; }

const QStringList Schemes{QStringLiteral("mailto"), QStringLiteral("http"), QStringLiteral("https")};

class DesktopLinksTest : public ::testing::TestWithParam<Link> {
protected:
    // The handler is named by its slot: that is the only way QDesktopServices takes one.
    void SetUp() override
    {
        for (const QString& scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }
    void TearDown() override
    {
        for (const QString& scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    LinkCatcher catcher;
    DesktopLinks links;
};

TEST_P(DesktopLinksTest, HandsTheLinkToTheDesktop)
{
    const QString url = QString::fromUtf8(GetParam().url);
    const qint32 result = links.openUrl(url);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.constFirst(), QUrl(url));
    EXPECT_GT(result, 32) << "the shell's sign of success";
}

INSTANTIATE_TEST_SUITE_P(Links, DesktopLinksTest,
                         ::testing::Values(Link{"mail", "mailto:team@kolibrix.invalid"},
                                           Link{"homepage", "https://kolibrix.invalid/"},
                                           Link{"page_with_query", "http://www.example.de/quiz?runde=20&punkte=1000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Malformed and of a kind nobody handles: the desktop is not even asked.
TEST_F(DesktopLinksTest, ALinkThatCannotBeOpenedReportsFailureAndGoesNowhere)
{
    const qint32 result = links.openUrl(QStringLiteral("kaputt://[nirgends"));
    EXPECT_TRUE(catcher.opened.isEmpty());
    EXPECT_LE(result, 32);
}

// A player's file goes to the program the desktop has for its kind, and where there is none the
// opener says so: a desktop of its own, in folders of its own, with or without a program for CSV.
struct PlayersFile : ::testing::TestWithParam<bool> {
    QTemporaryDir desktop;
    QString file = desktop.filePath(QStringLiteral("Erdkunde.csv"));

    void SetUp() override
    {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
            const QString folder = desktop.filePath(QString::fromLatin1(name));
            QDir().mkpath(folder + QStringLiteral("/applications"));
            qputenv(name, QFile::encodeName(folder));
        }
        // The system's file types, but none of its programs.
        QFile::link(QStringLiteral("/usr/share/mime"), desktop.filePath(QStringLiteral("XDG_DATA_DIRS/mime")));
        writeText(file, "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n");
        if (!GetParam())
            return;
        // A program that takes CSV and ends at once, and the cache the desktop finds it by.
        writeText(desktop.filePath(QStringLiteral("XDG_DATA_HOME/applications/tabelle.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Tabelle\nExec=true %f\nMimeType=text/csv;\n");
        writeText(desktop.filePath(QStringLiteral("XDG_DATA_HOME/applications/mimeinfo.cache")),
                  "[MIME Cache]\ntext/csv=tabelle.desktop;\n");
    }
    static void writeText(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_P(PlayersFile, OpensWithTheDesktopsProgramOrSaysThereIsNone)
{
    DesktopLinks links;
    const qint32 result = links.openUrl(QUrl::fromLocalFile(file).toString());
    if (GetParam())
        EXPECT_GT(result, 32) << "the program for CSV started";
    else
        EXPECT_LE(result, 32) << "no program for CSV: told, not silently dropped";
}

INSTANTIATE_TEST_SUITE_P(Desktop, PlayersFile, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "with_a_program" : "without_one"); });

}

#include "desktoplinks_test.moc"
