/*
 * Runs the built program as a child process and compares its exit code, standard output and
 * standard error with exact texts. Start fixes the display settings a run sees, so the result does
 * not depend on the desktop the tests are run from. One test crosses argument lists with both
 * kinds of screen through a data table; the other sends the output of several modes to a device
 * that refuses it.
 */
#include "BuildSettings.h"
#include "RunProgram.h"

#if QUORBEL_UPDATE_CHECK
#include "../update/TestHttpServer.h"
#endif

#include <QTest>

// The built program's command-line conventions as a shell sees them: the version, usage
// errors with and without a display, and output that cannot be written.

namespace {

using Run = ProgramRun;

enum class Screen { Offscreen, None };

Run Start(const QStringList& args, Screen screen, const QString& stdoutFile = {}) {
    // Only a copy of the environment is changed, so the test's own process and later runs are
    // untouched. Both display variables go in either case: xcb then has no X server to connect to,
    // while offscreen needs none.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               screen == Screen::Offscreen ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    return RunProgram(args, env, stdoutFile);
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void versionAndUsageErrorsWithOrWithoutDisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("screen");
        const struct {
            const char* name;
            QStringList args;
            int exitCode;
            const char* out;
            const char* err;
        } cases[] = {
            {"version", {"--version"}, 0, "quorbel 2.3.0\n", ""},
            {"unknown option",
             {"--bogus"},
             2,
             "",
             "quorbel: unknown option '--bogus' (see --help)\n"},
            {"argument after --",
             {"--table", "--", "--table"},
             2,
             "",
             "quorbel: unexpected argument '--table' (see --help)\n"},
        };
        // Three cases on two screens make six rows, and the row name carries both so that a
        // failure tells which run it was.
        for (const auto& c : cases)
            for (const Screen screen : {Screen::Offscreen, Screen::None})
                QTest::addRow("%s, %s", c.name, screen == Screen::None ? "no display" : "display")
                    << c.args << c.exitCode << QString::fromUtf8(c.out) << QString::fromUtf8(c.err)
                    << int(screen);
    }
    void versionAndUsageErrorsWithOrWithoutDisplay() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, screen);
        const Run run = Start(args, Screen(screen));
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        // The window's toolkit may say something of its own first.
        QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.endsWith(err), qPrintable(run.err));
    }

    // A full disk shows only when the output is flushed; it must not pass as success.
    void outputThatCannotBeWrittenFails() {
        QList<QStringList> modes = {{"--table"}, {"--schedule"}, {"--help"}, {"--version"}};
#if QUORBEL_UPDATE_CHECK
        TestHttpServer server;
        // The page offers 2.4.00, above the program's own 2.3.0. The server lives outside the loop
        // so that it still answers when the added mode runs.
        server.SetPage("/info.html", "<META HTTP-EQUIV=\"version\" CONTENT=\"2.4.00\">\n");
        modes.append({"--check-update", "--update-url", server.Url("/info.html")});
#endif
        for (const QStringList& args : modes) {
            // On Linux every write to /dev/full fails with ENOSPC, the error behind the message
            // expected below.
            const Run run = Start(args, Screen::None, QStringLiteral("/dev/full"));
            QVERIFY2(run.exitCode == 1, qPrintable(args.join(' ') + ": " + run.err));
            QCOMPARE(run.err, QStringLiteral("quorbel: cannot write to standard output: No space "
                                             "left on device\n"));
        }
    }
};

// The program under test has its own process, so this one needs no QGuiApplication.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLine_test.moc"
