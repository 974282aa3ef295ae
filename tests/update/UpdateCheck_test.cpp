/*
 * Runs TUpdateCheck against a TestHttpServer in the same process and compares its result, its
 * error text and what it leaves on disk. Check pairs the two, and its Run starts one operation and
 * then spins the event loop until Finished, so client and server both advance during that wait. A
 * test sets its routes and settings first, starts an operation, and reads LastError, Items or
 * ReadMe once Run has returned. A read-me can only be fetched after an information page has
 * supplied its address. The two read-me tests also build the window that shows the text and
 * measure it.
 */
#include "HttpCli.h"
#include "TestHttpServer.h"
#include "UpdateCheck.h"
#include "UpdateWindows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorbel;

namespace {

// The value goes in unescaped, so it must hold no double quote. Meta("version", "9") gives <META
// HTTP-EQUIV="version" CONTENT="9"> and a line end.
QByteArray Meta(const char* name, const QString& value) {
    return QByteArray("<META HTTP-EQUIV=\"") + name + "\" CONTENT=\"" + value.toUtf8() + "\">\r\n";
}

// A check of the program's items against the local server.
struct Check {
    // Declared before check, so it is destroyed after it and the port stays open for as long as
    // the check exists.
    TestHttpServer server;
    TUpdateCheck check;

    Check() {
        // The port is picked when the server starts to listen, so the address can only be put
        // together at run time.
        check.settings.homeUrl = server.Url("/info.html");
        check.settings.tags = ProgramUpdateTags();
    }

    // Runs one operation to its end; its result.
    bool Run(const std::function<void()>& start) {
        // The spy has to be connected before start. Its wait() counts only signals that arrive
        // after it is called, so a Finished emitted inside start itself would end in the qFatal 20
        // seconds later.
        QSignalSpy finished(&check, &TUpdateCheck::Finished);
        start();
        if (!finished.wait(20000))
            qFatal("the check did not finish");
        // The first argument of the first Finished is the success flag.
        return finished.constFirst().constFirst().toBool();
    }
    bool Info() {
        return Run([this] { check.StartInfo(); });
    }
    bool Download(const QString& path, const QString& fileName, const QString& sha256 = {}) {
        // Capturing by reference is enough here, because Run calls the lambda before it returns.
        return Run([&] { check.StartDownload(server.Url(path), fileName, sha256); });
    }
};

// A file that cannot be opened reads as "(missing)", so a failed comparison tells it apart from an
// empty one.
QByteArray Read(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Hidden entries are listed too, so a partial file left under a dotted name would show up.
QStringList Entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

} // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void theWholeCheckHasADeadline() {
        // One byte every 50 ms: never idle, never done.
        Check c;
        TestHttpServer::Route drip;
        // 100,000 bytes at one every 50 ms would take 5,000 seconds, while the gap between two
        // bytes is a tenth of the 500 ms limit. Only a limit on the total time can end this.
        drip.body = QByteArray(100000, 'd');
        drip.chunkSize = 1;
        drip.chunkDelayMs = 50;
        c.server.Set("/drip", drip);
        c.check.settings.timeoutMs = 500;
        c.check.settings.homeUrl = c.server.Url("/drip");
        QVERIFY(!c.Info());
        QCOMPARE(c.check.LastError(), QStringLiteral("No complete answer within 0.5 seconds"));

        // Over its redirects too: each page is quick, all of them are not.
        drip.body = Meta("", c.server.Url("/next"));
        // With a five-digit port the page is 60 bytes, so it goes out in 8 pieces and takes about
        // 160 ms. One page fits well within the 500 ms, but a fourth would end at about 640 ms.
        // The page names its own address, so the chain has no end.
        drip.chunkSize = 8;
        drip.chunkDelayMs = 20;
        c.server.Set("/next", drip);
        c.check.settings.homeUrl = c.server.Url("/next");
        c.check.settings.tags.RedirectTag = "";
        QVERIFY(!c.Info());
        // More than one request proves that the time ran out across several pages and not on a
        // single slow one.
        QVERIFY(c.server.Requests("/next") > 1);
        QCOMPARE(c.check.LastError(), QStringLiteral("No complete answer within 0.5 seconds"));
    }

    // A head that drips without end: a cancel ends the wait at once, the next check still
    // answers, and the check still goes without waiting.
    void cancelledEndlessHeadHoldsNothingUp() {
        QElapsedTimer clock;
        // The clock is read after the inner block, so destroying the Check counts as well. The
        // planned pauses add up to 600 ms; sitting out the 20,000 ms timeout anywhere would break
        // the 4,000 ms bound.
        clock.start();
        {
            Check c;
            TestHttpServer::Route head;
            head.endlessHead = true;
            head.chunkDelayMs = 10;
            c.server.Set("/head", head);
            c.server.SetPage("/info.html", Meta("version", QStringLiteral("9")));
            c.check.settings.timeoutMs = 20000;
            c.check.settings.homeUrl = c.server.Url("/head");
            QVERIFY(!c.Run([&] {
                c.check.StartInfo();
                // Fires during Run's wait, when the server has sent some thirty header lines, one
                // every 10 ms.
                QTimer::singleShot(300, &c.check, [&] { c.check.Cancel(); });
            }));
            QVERIFY(c.check.Cancelled());
            c.check.settings.homeUrl = c.server.Url("/info.html");
            QVERIFY(c.Info());
            QCOMPARE(c.check.Items().ProductVersion, "9");

            // Started without Run, since nobody waits for this result: Stop comes while the head
            // is still dripping, and the block's end then destroys both sides.
            c.check.settings.homeUrl = c.server.Url("/head");
            c.check.StartInfo();
            QTest::qWait(300);
            c.check.Stop();
        }
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    }

    void oneOperationAtATime() {
        Check c;
        c.server.SetPage("/info.html", Meta("version", QStringLiteral("9")));
        QVERIFY(c.Run([&] {
            c.check.StartInfo();
            // A failure in here leaves only the lambda, but still marks the test as failed.
            QVERIFY_THROWS_EXCEPTION(EHttpException, c.check.StartInfo());
        }));
        // The refused second start must not have reached the server, and the first one still ended
        // well.
        QCOMPARE(c.server.AllRequests(), 1);
    }

    void pageAddressesOtherThanTheWebAreRefusedUnfetched() {
        const struct {
            const char* tag;
            const char* address;
        } cases[] = {
            {"url", "file:///etc/passwd"},      {"readme", "file:///etc/hostname"},
            {"url", "ftp://127.0.0.1/x"},       {"readme", "data:text/plain,hi"},
            {"redirect", "file:///etc/passwd"}, {"readmeext", "\x1b]0;x\x07:/y"},
        };
        for (const auto& item : cases) {
            Check c;
            // The check looks for the names set here, so they must equal the tags used in the
            // cases.
            c.check.settings.tags.RedirectTag = "redirect";
            c.check.settings.tags.ReadMeExtTag = "readmeext";
            c.server.SetPage("/info.html", Meta("version", QStringLiteral("9")) +
                                               Meta(item.tag, QString::fromUtf8(item.address)));
            QVERIFY2(!c.Info(), item.address);
            // The last address holds control characters, so the expected text passes through
            // Escaped just as the message must.
            QCOMPARE(c.check.LastError(),
                     QStringLiteral("The information page lists %1, which is not an http:// or "
                                    "https:// address")
                         .arg(Escaped(QString::fromUtf8(item.address))));
            QVERIFY(!c.check.Active());
            // The version stood on the page ahead of the refused address, yet none of the page's
            // items may be kept.
            QCOMPARE(c.check.Items().ProductVersion, std::string());
            QCOMPARE(c.server.AllRequests(), 1);
        }
    }

    void failedDownloadsLeaveNothingAndKeepTheOldFile() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("setup.sh"));
        Check c;
        TestHttpServer::Route cut;
        cut.body = QByteArray(50000, 'c');
        // The head announces 50,000 bytes and 20,000 arrive before the connection closes, so the
        // shortfall shows only against the Content-Length.
        cut.cutAfter = 20000;
        c.server.Set("/cut", cut);
        c.server.SetPage("/whole", "#!/bin/sh\n");
        const QString sha = QString::fromLatin1(
            QCryptographicHash::hash("#!/bin/sh\n", QCryptographicHash::Sha256).toHex());

        // Nothing there before: nothing there after.
        for (const char* path : {"/cut", "/missing"}) {
            QVERIFY(!c.Download(QString::fromLatin1(path), target));
            QCOMPARE(Entries(dir), QStringList());
        }
        // A SHA-256 digest has 64 hex digits, so "00" matches no content and the complete download
        // must still be rejected.
        QVERIFY(!c.Download(QStringLiteral("/whole"), target, QStringLiteral("00")));
        QVERIFY(c.check.ChecksumFailed());
        QCOMPARE(Entries(dir), QStringList());

        // An old file stays as it was, whatever went wrong.
        {
            // The block closes the file, so its three bytes are written before a download starts.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        for (const char* path : {"/cut", "/missing"})
            QVERIFY(!c.Download(QString::fromLatin1(path), target));
        // Holds the error of the loop's last pass, so "/missing" has to stay last in the list.
        QCOMPARE(c.check.LastError(), QStringLiteral("Not Found"));
        QVERIFY(!c.Download(QStringLiteral("/whole"), target, QStringLiteral("00")));
        QCOMPARE(Read(target), QByteArray("old"));
        QCOMPARE(Entries(dir), QStringList{QStringLiteral("setup.sh")});

        // Complete and matching: in place of the old one, in one step.
        QVERIFY(c.Download(QStringLiteral("/whole"), target, sha.toUpper()));
        QCOMPARE(Read(target), QByteArray("#!/bin/sh\n"));
        QCOMPARE(Entries(dir), QStringList{QStringLiteral("setup.sh")});
    }

    void cancelledDownloadKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("big.zip"));
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        Check c;
        TestHttpServer::Route slow;
        slow.body = QByteArray(1000000, 's');
        // 1,000,000 bytes in pieces of 70,000 make 15 pieces and last about 300 ms, which leaves
        // time to cancel before the body is complete.
        slow.chunkSize = 70000;
        slow.chunkDelayMs = 20;
        c.server.Set("/slow", slow);
        // Cancel is called from inside the check's own signal, so the check must bear being ended
        // while it reports progress.
        connect(&c.check, &TUpdateCheck::Progress, &c.check, [&] { c.check.Cancel(); });
        QVERIFY(!c.Download(QStringLiteral("/slow"), target));
        QVERIFY(c.check.Cancelled());
        QCOMPARE(c.check.LastError(), QStringLiteral("Download cancelled"));
        QCOMPARE(Read(target), QByteArray("old"));
        QCOMPARE(Entries(dir), QStringList{QStringLiteral("big.zip")});
    }

    void endlessDownloadIsWrittenAsItArrives() {
        // What a server sends goes to the file, not into memory: the file grows while the
        // body has no end.
        QTemporaryDir dir;
        Check c;
        TestHttpServer::Route endless;
        endless.endless = true;
        // The route's body is empty, so a length header would announce 0 bytes and the download
        // would end at once.
        endless.contentLength = false;
        c.server.Set("/endless", endless);
        qint64 received = 0;
        connect(&c.check, &TUpdateCheck::Progress, &c.check, [&](qint64 r, qint64) {
            received = r;
            // The server stops writing while 1 MiB is waiting to be sent, so passing 50 MiB means
            // that the client really took the data.
            if (r > 50 * 1024 * 1024)
                c.check.Cancel();
        });
        QVERIFY(!c.Download(QStringLiteral("/endless"), dir.filePath(QStringLiteral("e"))));
        QVERIFY(received > 50 * 1024 * 1024);
        QCOMPARE(Entries(dir), QStringList());
    }

    // A download has a cap and a deadline: an endless body, one announced beyond the cap and
    // one that drips all fail, saying why, and leave nothing.
    void downloadsHaveACapAndADeadline() {
        QTemporaryDir dir;
        Check c;
        c.check.settings.maxDownloadSize = 1 << 20;
        c.check.settings.downloadDeadlineMs = 500;
        TestHttpServer::Route endless;
        endless.endless = true;
        endless.contentLength = false;
        c.server.Set("/endless", endless);
        TestHttpServer::Route announced = endless;
        // The copied route writes no length of its own, so this is the only Content-Length. It
        // lies above both caps used below.
        announced.extraHeaders = "Content-Length: 3000000000\r\n";
        c.server.Set("/announced", announced);
        TestHttpServer::Route drip;
        drip.body = QByteArray(1000, 'd');
        // 1,000 bytes at 50 ms each need 50 seconds, a hundred times the deadline, while staying
        // far below the size cap.
        drip.chunkSize = 1;
        drip.chunkDelayMs = 50;
        c.server.Set("/drip", drip);
        const struct {
            const char* path;
            QString error;
        } cases[] = {
            {"/endless", QStringLiteral("The document is larger than 1,048,576 bytes")},
            {"/announced", QStringLiteral("The document is larger than 1,048,576 bytes")},
            {"/drip", QStringLiteral("No complete answer within 0.5 seconds")},
        };
        for (const auto& d : cases) {
            QVERIFY(!c.Download(QString::fromLatin1(d.path), dir.filePath(QStringLiteral("u"))));
            QCOMPARE(c.check.LastError(), d.error);
            QCOMPARE(Entries(dir), QStringList());
        }
        // By default, 2,000,000,000 bytes: announced beyond them, refused at once.
        c.check.settings.maxDownloadSize = TUpdateCheck::kMaxDownloadSize;
        QVERIFY(!c.Download(QStringLiteral("/announced"), dir.filePath(QStringLiteral("u"))));
        QCOMPARE(c.check.LastError(),
                 QStringLiteral("The document is larger than 2,000,000,000 bytes"));
    }

    void longReadMeLinesAreBroken() {
        Check c;
        // 10 << 20 is 10,485,760 bytes, exactly the cap, which must still pass.
        c.server.SetPage("/readme.txt", QByteArray(10 << 20, 'r'));
        c.server.SetPage("/info.html", Meta("readme", c.server.Url("/readme.txt")));
        QVERIFY(c.Info());
        QVERIFY(c.Run([&] { c.check.StartReadMe(); }));
        QCOMPARE(c.check.ReadMe().size(), 10 << 20);
        const std::unique_ptr<QDialog> window = BuildReadMeWindow(QFont(), c.check.ReadMe());
        const auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("memReadMe"));
        // The division rounds up, so a last, shorter piece counts as a line: 10 characters at a
        // width of 4 would give (10 + 3) / 4 = 3 blocks.
        QCOMPARE(memo->blockCount(),
                 static_cast<int>(((10 << 20) + kReadMeLineWidth - 1) / kReadMeLineWidth));
        // A long text fills four fifths of the work area and scrolls.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(window->size(), QSize(4 * area.width() / 5, 4 * area.height() / 5));

        // Over its cap: the read-me fails and says why.
        c.server.SetPage("/readme.txt", QByteArray((10 << 20) + 1, 'r'));
        QVERIFY(!c.Run([&] { c.check.StartReadMe(); }));
        QCOMPARE(c.check.LastError(),
                 QStringLiteral("The document is larger than 10,485,760 bytes"));
    }

    // A short read-me gets a window its size, every line in view and no scroll bar.
    void shortReadMeWindowFitsItsText() {
        const QByteArray text = "Quorbel 2.4\nFaster tables.\nA schedule window.";
        const std::unique_ptr<QDialog> window = BuildReadMeWindow(QFont(), text);
        window->show();
        // The scroll ranges depend on the size the window really gets, so they are read only once
        // it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("memReadMe"));
        // A maximum of 0 means there is nothing to scroll.
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Staying under half the work area sets this apart from the four fifths that a long text
        // gets.
        QVERIFY2(window->width() < area.width() / 2 && window->height() < area.height() / 2,
                 qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
    }
};

QTEST_MAIN(UpdateCheckTest)
#include "UpdateCheck_test.moc"
