// The real link opener, with the desktop's URL handlers replaced by one that only takes notes.
#include "desktoplinks.h"
#include <QDesktopServices>
#include <QObject>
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
}

#include "desktoplinks_test.moc"
