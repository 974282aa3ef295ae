#include "LocaleSettings.h"
#include "RunProgram.h"
#include "TableCommand.h"

#include <QtTest>

#include <sstream>

using namespace quorbel;

namespace {

using Run = ProgramRun;

// The built program, with the given arguments and extra environment.
Run Start(const QStringList& arguments, const QStringList& environment = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& assignment : environment)
        env.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    return RunProgram(arguments, env);
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // The command line runs without the window part, so it must arrive at the regional
    // settings the window takes from the same locale.
    void tableHasTheWindowsRegionalSettings_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("options");
        for (const char* name : {"en_US", "de_DE", "fr_FR", "de_CH", "nl_NL", "ja_JP", "C"})
            QTest::newRow(name) << name << QStringList();
        QTest::newRow("de_DE, overridden")
            << "de_DE" << QStringList{"--currency-symbol",     "EUR", "--neg-currency-format", "1",
                                      "--thousands-separator", " "};
    }
    void tableHasTheWindowsRegionalSettings() {
        QFETCH(QString, locale);
        QFETCH(QStringList, options);
        const QStringList arguments = QStringList{"--table", "--format", "csv"} + options;
        const QString lcAll = locale == "C" ? locale : locale + ".UTF-8";
        const Run run = Start(arguments, {"LC_ALL=" + lcAll, "LANG=" + lcAll});
        QCOMPARE(run.exitCode, 0);

        std::vector<std::string> args;
        for (const QString& a : arguments)
            args.push_back(a.toStdString());
        const CommandLine command = ParseCommandLine(args);
        RegionalSettings windows = RegionalFromLocale(QLocale(locale));
        command.regional.ApplyTo(windows);
        std::ostringstream out, err;
        QCOMPARE(RunTable(command, windows, out, err), 0);
        QCOMPARE(run.out, QString::fromStdString(out.str()));
    }

    // Money follows the monetary category as a whole, the rest of the table the others.
    void tableHasTheMoneyOfTheMonetaryLocale() {
        const Run run = Start(
            {"--table"}, {"LC_ALL=", "LC_MONETARY=de_DE.UTF-8", "LC_NUMERIC=", "LANG=en_US.UTF-8"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n');
        QCOMPARE(lines.value(0).simplified(),
                 QStringLiteral("Loan / Rate 8% 8.25% 8.5% 8.75% 9% 9.25% 9.5%"));
        QVERIFY2(lines.value(6).startsWith(QStringLiteral(" 100.000,00 €  733,76 €  751,27 €")),
                 qPrintable(run.out));
    }

    void tableLoadsNoWindowLibraries() {
        const Run run = Start({"--table"}, {"LD_DEBUG=files"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.contains("libQt6Core.so"));
        QVERIFY2(!run.err.contains("libQt6Gui.so"), "Qt Gui was loaded");
        QVERIFY2(!run.err.contains("libQt6Widgets.so"), "Qt Widgets was loaded");
    }

    // The window part is found beside the program: it is what reads the window's options,
    // so a bad one is reported by it as a usage error.
    void windowPartIsFoundBesideTheProgram() {
        const Run run = Start({"--loan-step", "7"}, {"QT_QPA_PLATFORM=offscreen"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("quorbel: --loan-step"), qPrintable(run.err));
    }
};

QTEST_MAIN(StartupTest)
#include "Startup_test.moc"
