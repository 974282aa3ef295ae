#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

// What a run of the built program gave: its exit status (-1 when it crashed or did not
// end), its standard output and its standard error.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program (QUORBEL_PROGRAM) with `arguments` in `env`, its standard output
// into `stdoutFile` when one is named. The wait keeps this process's event loop going, so a
// server of the test's own can answer it; a run that has not ended after 30 seconds is killed.
inline ProgramRun
RunProgram(const QStringList& arguments,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
           const QString& stdoutFile = {}) {
    QProcess process;
    process.setProcessEnvironment(env);
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start(QStringLiteral(QUORBEL_PROGRAM), arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
