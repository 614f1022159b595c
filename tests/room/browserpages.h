#pragma once
// Real headless Chromium browsers on the phone's page, worked by browsers.py in a process of
// its own. The test's event loop keeps running while a browser does what it was told, so the
// room in the test's process serves the page and hears the browser's messages meanwhile.
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

class BrowserPages {
public:
    explicit BrowserPages(int count)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(KOLIBRIX_SYSTEM_PYTHON),
                       {QStringLiteral(BROWSERS_SCRIPT), QString::number(count)});
        ready_ = reply(60000) == QLatin1String("ready");
    }
    ~BrowserPages()
    {
        // End of input: the script quits its browsers (and their drivers) itself.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(30000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    bool ready() const { return ready_; }

    // Does what the line says in one browser; the script's answer without its "ok", or a failure.
    QString say(const QString& line)
    {
        process_.write(line.toUtf8() + '\n');
        const QString answer = reply(60000);
        if (!answer.startsWith(QLatin1String("ok"))) {
            ADD_FAILURE() << line.toStdString() << ": " << answer.toStdString();
            return QString();
        }
        return answer.mid(3);
    }

private:
    QString reply(int ms)
    {
        if (!QTest::qWaitFor([this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, ms)
            || !process_.canReadLine())
            return QStringLiteral("error: no answer from the browsers");
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
    bool ready_ = false;
};
