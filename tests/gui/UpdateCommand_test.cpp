/*
 * Runs the built program with --check-update as a child process and holds its exit code, standard
 * output and standard error against expected texts. The pages come from an HTTP server inside the
 * test process, so the child and the test's event loop have to run side by side: CheckUpdate
 * starts the child, keeps events going while it runs and returns what it left in a Run.
 * updateUrlOption starts no child; it calls the parser and the choice of address directly and sets
 * the variable in the test's own environment.
 */
#include "../update/TestHttpServer.h"
#include "UpdateCommand.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

using namespace quorbel;

namespace {

struct Run {
    // In these tests 0 means that the check was completed, newer version or not, 1 that it failed,
    // and 2 that the command line was refused.
    int exitCode;
    QString out;
    QString err;
};

Run CheckUpdate(const QStringList& args) {
    QProcess process;
    process.setProgram(QStringLiteral(QUORBEL_PROGRAM));
    process.setArguments(QStringList{QStringLiteral("--check-update")} + args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An address in the tester's own environment would otherwise reach the child, and the usage
    // cases without --update-url would depend on it.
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
        CommandLine command =
            ParseCommandLine({"--check-update", "--update-url", "http://127.0.0.1:1/x"});
        QCOMPARE(ChosenUpdateUrl(command).url.value_or(QString()),
                 QStringLiteral("http://127.0.0.1:1/x"));

        // An empty CommandLine carries no option, so the address has to come from the variable.
        qputenv("QUORBEL_UPDATE_URL", "https://127.0.0.1/from-env");
        QCOMPARE(ChosenUpdateUrl(CommandLine{}).url.value_or(QString()),
                 QStringLiteral("https://127.0.0.1/from-env"));
        qputenv("QUORBEL_UPDATE_URL", "ftp://127.0.0.1/");
        QVERIFY(!ChosenUpdateUrl(CommandLine{}).error.empty());
        qunsetenv("QUORBEL_UPDATE_URL");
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
        // Equal versions are a completed check too: the exit code is 0 as for a newer one, and the
        // last line of the output tells the two apart.
        QVERIFY(run.out.endsWith(QStringLiteral("\nNo update available\n")));

        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/missing")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY(run.err.contains(QStringLiteral("Not Found")));

        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/silent"),
                           QStringLiteral("--timeout"), QStringLiteral("0.3")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("No data received for 0.3 seconds")));

        // What the page lists reaches the terminal escaped; an address that is not a web
        // one fails the check with its name.
        server.SetPage("/controls.html",
                       "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4\x1b[2J\">\n"
                       "<META HTTP-EQUIV=\"date\" CONTENT=\"May 5, 2026\x07\">\n"
                       "<META HTTP-EQUIV=\"url\" CONTENT=\"http://127.0.0.1/\xc2\x9b\">\n");
        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/controls.html")});
        // The stray 0x07 makes the date unreadable, which fails the whole check, and the message
        // shows that byte as the four characters \x07.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("The date \"May 5, 2026\\x07\" on the "
                                                 "information page cannot be read")),
                 qPrintable(run.err));
        server.SetPage("/controls.html",
                       "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4\x1b[2J\">\n"
                       "<META HTTP-EQUIV=\"url\" CONTENT=\"http://127.0.0.1/\xc2\x9b\">\n");
        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/controls.html")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Current version: 2.3.00\nNewest version: 2.4\\x1b[2J\n"
                                         "Date: \nDownload: http://127.0.0.1/\\u009b\n"
                                         "No update available\n"));
        server.SetPage("/file.html", "<META HTTP-EQUIV=\"url\" CONTENT=\"file:///etc/passwd\">\n");
        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/file.html")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY(run.err.contains(QStringLiteral("The information page lists file:///etc/passwd, "
                                                "which is not an http:// or https:// address")));

        // A page that drips: --timeout bounds the whole check.
        TestHttpServer::Route drip;
        // At one byte every 20 ms the 10,000 bytes would take 200 seconds. No pause comes near 0.5
        // seconds, so a limit on silence alone would not end this check; the limit on the whole
        // answer has to.
        drip.body = QByteArray(10000, ' ');
        drip.chunkSize = 1;
        drip.chunkDelayMs = 20;
        server.Set("/drip", drip);
        run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/drip"),
                           QStringLiteral("--timeout"), QStringLiteral("0.5")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("No complete answer within 0.5 seconds")));

        for (const QStringList& usage :
             {QStringList{QStringLiteral("--timeout"), QStringLiteral("0")},
              QStringList{QStringLiteral("--bogus")},
              QStringList{QStringLiteral("--update-url"), QStringLiteral("file:///etc/passwd")}}) {
            run = CheckUpdate(usage);
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.out, QString());
        }
    }

    // A head that never ends: one that drips ends by the deadline, one that pours ends as
    // soon as it passes the cap, saying the answer was too large; the program never holds
    // more than a little of it.
    void endsByItsDeadlineWhateverTheHead() {
        TestHttpServer server;
        const struct {
            int delayMs;
            const char* timeout;
            // A part of the expected message. The text for the dripping head fits the wording for
            // silence as well as the one for an incomplete answer.
            const char* error;
        } cases[] = {
            {20, "0.5", " 0.5 seconds"},
            {0, "5", "The server's answer was too large: its head passed 65,536 bytes"},
        };
        for (const auto& c : cases) {
            TestHttpServer::Route head;
            head.endlessHead = true;
            head.chunkDelayMs = c.delayMs;
            server.Set("/head", head);
            QElapsedTimer clock;
            clock.start();
            const Run run = CheckUpdate({QStringLiteral("--update-url"), server.Url("/head"),
                                         QStringLiteral("--timeout"), QLatin1String(c.timeout)});
            // The bound is half of the 5 seconds given to the pouring head, so that case passes
            // only if the cap ended it and not the timeout. The child's start counts in the time
            // too.
            QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(QLatin1String(c.error)), qPrintable(run.err));
        }
        // The largest of the checks run here so far.
        rusage children{};
        ::getrusage(RUSAGE_CHILDREN, &children);
        // Linux gives ru_maxrss in kilobytes, so the bound is 100 MB. For children it is the
        // largest single one already waited for, not their sum.
        QVERIFY2(children.ru_maxrss < 100 * 1024, qPrintable(QString::number(children.ru_maxrss)));
    }
};

QTEST_GUILESS_MAIN(UpdateCommandTest)
#include "UpdateCommand_test.moc"
