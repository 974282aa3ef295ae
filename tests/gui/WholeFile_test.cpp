#include "FileSizeSignal.h"
#include "ScheduleCommand.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/resource.h>

using namespace quorbel;

namespace {

// The CSV of a schedule by month: for 30 years less than Qt's write buffer of 16 KB, for
// 100 years nearly three times as much.
QByteArray ScheduleCsv(int years) {
    LoanTerms inputs;
    inputs.loan = 10'000'000;
    inputs.periods = years * 12;
    inputs.payment = inputs.loan / inputs.periods + 1; // no interest: paid off with the term
    return QByteArray::fromStdString(
        RenderScheduleCsv(MakeSchedule(inputs, RegionalSettings::UnitedStates()), false));
}

// In the child: writes the CSV to the file as the program does, with the file-size limit's
// signal caught as the program catches it. Exit 0 when written, 1 with the reason.
int WriteInChild(const QString& fileName, int years) {
    CatchFileSizeSignal();
    QString reason;
    if (WholeFile::Write(fileName, ScheduleCsv(years), reason))
        return 0;
    std::fputs(reason.toUtf8().constData(), stderr);
    return 1;
}

} // namespace

class WholeFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Runs the write in a child with a file-size limit of `limit` bytes.
    std::pair<int, QString> WriteWithLimit(const QString& fileName, int years, rlim_t limit) {
        QProcess child;
        child.setChildProcessModifier([limit] {
            const rlimit size{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
        });
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--write"), fileName, QString::number(years)});
        if (!child.waitForFinished(20000))
            child.kill();
        return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
                QString::fromUtf8(child.readAllStandardError())};
    }

private slots:
    // A limit below the file, at Qt's buffer or within the last flush: the write fails with
    // the system's reason and the old file stays byte for byte, with nothing beside it.
    void aWriteCutShortLeavesTheOldFile_data() {
        QTest::addColumn<int>("years");
        QTest::addColumn<qulonglong>("limit");
        QTest::newRow("small, written at the last flush") << 30 << qulonglong{4096};
        QTest::newRow("large, cut at 4 KB") << 100 << qulonglong{4096};
        QTest::newRow("large, cut at Qt's buffer") << 100 << qulonglong{16384};
        QTest::newRow("large, cut within the last flush") << 100 << qulonglong{40960};
    }
    void aWriteCutShortLeavesTheOldFile() {
        QFETCH(int, years);
        QFETCH(qulonglong, limit);
        QVERIFY(ScheduleCsv(30).size() < 16384);
        QVERIFY(ScheduleCsv(100).size() > 40960 + 1024);
        const QString fileName = dir_.filePath(QStringLiteral("schedule.csv"));
        const QByteArray old(30000, 'x');
        QString reason;
        QVERIFY(WholeFile::Write(fileName, old, reason));

        const auto [status, error] = WriteWithLimit(fileName, years, limit);
        QCOMPARE(status, 1);
        QCOMPARE(error, QStringLiteral("File too large"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        file.close();
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("schedule.csv")});

        QCOMPARE(WriteWithLimit(fileName, years, RLIM_INFINITY).first, 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ScheduleCsv(years));
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--write")
        return WriteInChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    QCoreApplication app(argc, argv);
    WholeFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WholeFile_test.moc"
