#include "../update/TestHttpServer.h"
#include "UpdateCommand.h"

#include <QProcess>
#include <QTest>

using namespace quorbel;

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

Run CheckUpdate(const QStringList& args) {
    QProcess process;
    process.setProgram(QStringLiteral(QUORBEL_PROGRAM));
    process.setArguments(QStringList{QStringLiteral("--check-update")} + args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QUORBEL_UPDATE_URL"));
    process.setProcessEnvironment(env);
    process.start();
    // The server answers from this process's event loop.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        process.kill();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class UpdateCommandTest : public QObject {
    Q_OBJECT

private slots:
    void updateUrlOption() {
        qunsetenv("QUORBEL_UPDATE_URL");
        std::vector<std::string> args{"--check-update", "--update-url", "http://127.0.0.1:1/x"};
        UpdateUrlOption option = TakeUpdateUrl(args);
        QCOMPARE(option.url.value_or(QString()), QStringLiteral("http://127.0.0.1:1/x"));
        QCOMPARE(args, std::vector<std::string>{"--check-update"});

        qputenv("QUORBEL_UPDATE_URL", "https://127.0.0.1/from-env");
        args = {};
        QCOMPARE(TakeUpdateUrl(args).url.value_or(QString()),
                 QStringLiteral("https://127.0.0.1/from-env"));
        qunsetenv("QUORBEL_UPDATE_URL");

        for (const std::vector<std::string>& bad :
             {std::vector<std::string>{"--update-url"},
              std::vector<std::string>{"--update-url", "ftp://127.0.0.1/"}}) {
            args = bad;
            QVERIFY(!TakeUpdateUrl(args).error.empty());
        }
    }

    void checksFromTheCommandLine() {
        TestHttpServer server;
        server.SetPage("/new.html", "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4.00\">\n"
                                    "<META HTTP-EQUIV=\"date\" CONTENT=\"May 5, 2026\">\n"
                                    "<META HTTP-EQUIV=\"url\" CONTENT=\"http://127.0.0.1/s\">\n");
        server.SetPage("/same.html", "<META HTTP-EQUIV=\"version\" CONTENT=\"2.3.00\">\n");
        TestHttpServer::Route silent;
        silent.silent = true;
        server.Set("/silent", silent);

        Run run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/new.html")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Current version: 2.3.00\nNewest version: 2.4.00\n"
                                         "Date: May 5, 2026\nDownload: http://127.0.0.1/s\n"
                                         "Update available\n"));
        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/same.html")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.endsWith(QStringLiteral("\nNo update available\n")));

        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/missing")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY(run.err.contains(QStringLiteral("Not Found")));

        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/silent"),
                           QStringLiteral("--timeout"), QStringLiteral("0.3")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("No data received for 0.3 seconds")));

        for (const QStringList& usage :
             {QStringList{QStringLiteral("--timeout"), QStringLiteral("0")},
              QStringList{QStringLiteral("--bogus")},
              QStringList{QStringLiteral("--update-url"), QStringLiteral("file:///etc/passwd")}}) {
            run = CheckUpdate(usage);
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.out, QString());
        }
    }
};

QTEST_GUILESS_MAIN(UpdateCommandTest)
#include "UpdateCommand_test.moc"
