#include "HttpCli.h"
#include "UpdateFixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorbel;

namespace {

using messages::Answer;
using messages::Icon;

// Version 2.4.00 is newer than the fixture's 2.3.00, so the update is offered. The extra lines
// come last and add items such as url, readme or sha256.
QByteArray NewerPage(const QByteArray& more = {}) {
    return Page(Meta("name", QStringLiteral("Quorbel")) +
                Meta("version", QStringLiteral("2.4.00")) +
                Meta("date", QStringLiteral("May 5, 2026")) +
                Meta("author", QStringLiteral("Corvella Software")) + more);
}

// Watches the modal windows that open while the code under test waits.
class ModalWatcher {
public:
    // The code under test sits in a modal event loop, where a timer still fires. The watcher has
    // to exist before the blocking call and stops when it is destroyed.
    explicit ModalWatcher(std::function<void(QWidget*)> onModal) : onModal_(std::move(onModal)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A window stays open over many ticks, and remembering it reports it once.
            if (modal && modal != last_) {
                // Stored before the callback runs, since the callback may run events itself, and a
                // tick in that time would report the same window again.
                last_ = modal;
                onModal_(modal);
            }
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
    // Becomes null when the window is deleted, so a later window at the same address still counts
    // as new.
    QPointer<QWidget> last_;
    std::function<void(QWidget*)> onModal_;
};

// Records the documents the desktop is asked to open.
class DocumentOpener : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the slot by this name for file addresses, so no desktop program is
    // started. The name has to match Open below.
    DocumentOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // Without this, QDesktopServices would go on calling an object that no longer exists.
    ~DocumentOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toLocalFile(); }
};

QLabel* Progress(TWebFileInfo* info) {
    // Valid during a download only, because ProgressForm() is null once it has ended.
    return info->ProgressForm()->findChild<QLabel*>("lblProgress");
}

QString Sha256(const QByteArray& data) {
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

} // namespace

class WebFileInfoTest : public QObject {
    Q_OBJECT

private slots:
    void readsThePageAndKeepsTheResult() {
        UpdateFixture f;
        TestHttpServer::Route slow;
        slow.body = NewerPage(Meta("url", f.server.Url("/files/setup.exe")) +
                              Meta("runparams", QStringLiteral("/quiet")));
        // Small pieces with pauses keep the wait window open long enough for the watcher, which
        // looks every 5 ms.
        slow.chunkSize = 64;
        slow.chunkDelayMs = 5;
        f.server.Set("/info.html", slow);
        QStringList waitWindows;
        ModalWatcher watcher([&](QWidget* modal) {
            waitWindows << modal->windowTitle() + u'|' + modal->findChild<QLabel*>()->text();
        });

        QVERIFY(f.info.GetInfo());
        QVERIFY(f.info.active());
        QCOMPARE(f.info.lastError(), QString());
        QCOMPARE(f.info.productVersion(), QStringLiteral("2.4.00"));
        QCOMPARE(f.info.productName(), QStringLiteral("Quorbel"));
        QCOMPARE(f.info.productAuthor(), QStringLiteral("Corvella Software"));
        QCOMPARE(f.info.productDateStr(), QStringLiteral("May 5, 2026"));
        QCOMPARE(f.info.productDate(), ParseProductDate("May 5, 2026"));
        QCOMPARE(f.info.runParams(), QStringLiteral("/quiet"));
        QCOMPARE(f.info.downloadUrl(), f.server.Url("/files/setup.exe"));
        QVERIFY(f.info.IsNewerVersion());
        // Exactly one wait window for the whole retrieval, and the next line checks that it is
        // gone afterwards.
        QCOMPARE(waitWindows, QStringList{QStringLiteral("Please Wait|Checking For Update...")});
        QVERIFY(!f.info.WaitForm());
        QVERIFY(f.boxes.empty());

        // The kept result answers the second call, so the server still counts one request.
        QVERIFY(f.info.GetInfo());
        QCOMPARE(f.server.AllRequests(), 1);
        // A new address forgets the result; a refused one changes nothing.
        f.info.setHomeUrl(QStringLiteral("ftp://127.0.0.1/info.html"));
        QVERIFY(f.info.active());
        f.info.setActive(true);
        // This is the address that was already in force, as the ftp one was refused. Setting it is
        // enough to drop the result.
        f.info.setHomeUrl(f.server.Url("/info.html"));
        QVERIFY(!f.info.active());
    }

    void homeUrlTakesOnlyWebAddresses() {
        UpdateFixture f;
        const QString before = f.info.homeUrl();
        // The address must begin with the full prefix: a single slash, a leading blank or another
        // scheme is refused, and the previous address stays.
        for (const char* refused : {"", "http:/", "ftp://x/", " http://x/", "file:///etc/passwd"}) {
            f.info.setHomeUrl(QString::fromLatin1(refused));
            QCOMPARE(f.info.homeUrl(), before);
        }
        // The prefix is compared without regard to case, the address is kept as it was typed, and
        // a host is not required.
        for (const char* taken : {"HtTp://x/", "HTTPS://x/", "http://"}) {
            f.info.setHomeUrl(QString::fromLatin1(taken));
            QCOMPARE(f.info.homeUrl(), QString::fromLatin1(taken));
        }
    }

    void missingSettingsAreReportedWithoutARequest() {
        UpdateFixture f;
        // This component has neither an address nor tags. The fixture is here for its message
        // handler and its request count.
        TWebFileInfo bare(nullptr);
        QVERIFY(!bare.GetInfo());
        bare.setHomeUrl(f.server.Url("/info.html"));
        // The address is checked before the tags, so each call reports one missing setting.
        QVERIFY(!bare.GetInfo());
        QCOMPARE(f.Captions(), (QStringList{QStringLiteral("Missing Home URL"),
                                            QStringLiteral("Missing Tag Information")}));
        QCOMPARE(f.boxes[0].text,
                 QStringLiteral("Can not retrieve version information\rbecause no home url was "
                                "provided."));
        QCOMPARE(f.boxes[1].icon, Icon::Exclamation);
        QCOMPARE(f.server.AllRequests(), 0);
    }

    void failedRetrievals() {
        UpdateFixture f;
        f.info.SetTimeout(300);
        TestHttpServer::Route silent;
        silent.silent = true;
        f.server.Set("/silent", silent);
        f.server.SetPage("/huge", QByteArray(TUpdateCheck::kMaxPageSize + 1, ' '));
        f.server.SetPage("/self", Page(Meta("", f.server.Url("/self"))));
        f.server.SetPage("/elsewhere", Page(Meta("", QStringLiteral("file:///etc/passwd"))));
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
        probe.close();

        // The first box says what failed and where: the server's answer, or why none came.
        const auto answered = [](const QString& url, const QString& answer) {
            return QStringLiteral("The update information could not be read from %1:\nthe server "
                                  "answered %2.")
                .arg(url, answer);
        };
        const auto unread = [](const QString& url, const QString& reason) {
            return QStringLiteral("The update information could not be read from %1:\n%2.")
                .arg(url, reason);
        };
        struct Case {
            QString url;
            QString statusBox; // empty: none
            QString lastError;
        };
        const QString silentUrl = f.server.Url("/silent");
        const QString hugeUrl = f.server.Url("/huge");
        const Case cases[] = {
            {f.server.Url("/missing"), answered(f.server.Url("/missing"), "404 Not Found"),
             QStringLiteral("Not Found")},
            {closed, unread(closed, "Connection refused"), QStringLiteral("Connection refused")},
            {silentUrl, unread(silentUrl, "No data received for 0.3 seconds"),
             QStringLiteral("No data received for 0.3 seconds")},
            {hugeUrl, unread(hugeUrl, "The document is larger than 1,048,576 bytes"),
             QStringLiteral("The document is larger than 1,048,576 bytes")},
            {f.server.Url("/self"), QString(),
             QStringLiteral("The information page was redirected more than 10 times")},
            {f.server.Url("/elsewhere"), QString(),
             QStringLiteral("The information page lists file:///etc/passwd, which is not an "
                            "http:// or https:// address")},
        };
        for (const Case& c : cases) {
            f.boxes.clear();
            f.info.setHomeUrl(c.url);
            QVERIFY2(!f.info.GetInfo(), qPrintable(c.url));
            QCOMPARE(f.info.lastError(), c.lastError);
            QVERIFY(!f.info.active());
            QCOMPARE(f.info.productAuthorEMail(), QString());
            QVERIFY(!f.info.WaitForm());
            if (c.statusBox.isEmpty()) {
                QVERIFY(f.boxes.empty());
            } else {
                QCOMPARE(f.boxes.size(), std::size_t{1});
                QCOMPARE(f.boxes[0].text, c.statusBox);
                QCOMPARE(f.boxes[0].caption, QStringLiteral("Quorbel, 2.3"));
                QCOMPARE(f.boxes[0].icon, Icon::None);
            }
        }
        QCOMPARE(f.server.Requests("/self"), TUpdateCheck::kMaxPageRedirects + 1);
    }

    void followsPageRedirectsAndParserQuirksOverTheWire() {
        UpdateFixture f;
        f.server.SetPage("/info.html", Page(Meta("", f.server.Url("/next.html"))));
        // The page is read line by line, and each line tries one rule. The words meta and
        // http-equiv may be in lower case. Blanks around the equals sign keep the name from being
        // read, and Author with a capital A is not the author tag. In a line with two META
        // elements the first one counts, so url stays empty. When an item occurs twice the later
        // line wins, so the date ends as Dec 31, 1999.
        f.server.SetPage("/next.html", "<html>\n"
                                       "<meta http-equiv=\"version\" CONTENT=\"2.3.00\">\n"
                                       "<META HTTP-EQUIV = \"name\" CONTENT=\"wrong\">\n"
                                       "<META HTTP-EQUIV=\"Author\" CONTENT=\"wrong\">\n"
                                       "<META HTTP-EQUIV=\"date\" CONTENT=\"Jan 1, 2000\">"
                                       "<META HTTP-EQUIV=\"url\" CONTENT=\"second on the line\">\n"
                                       "<META HTTP-EQUIV=\"author\" content=\"x\">\n"
                                       "<META HTTP-EQUIV=\"date\" CONTENT=\"Dec 31, 1999\">\n");
        QVERIFY(f.info.GetInfo());
        QCOMPARE(f.server.Requests("/next.html"), 1);
        QCOMPARE(f.info.productVersion(), QStringLiteral("2.3.00"));
        QVERIFY(!f.info.IsNewerVersion());
        QCOMPARE(f.info.productName(), QString());
        QCOMPARE(f.info.downloadUrl(), QString());
        // The author line has content in lower case, so CONTENT=" is not found. The value then
        // begins at the ninth character of the line, nine being the length of that search text,
        // and runs to the next quote: from the second T of HTTP up to the equals sign.
        QCOMPARE(f.info.productAuthor(), QStringLiteral("TP-EQUIV="));
        // The date is a count of days from December 30, 1899. One hundred years of 365 days, 24
        // leap days and one more day make 36,525 for December 31, 1999.
        QCOMPARE(f.info.productDate(), 36525);
        // The redirecting line's empty name also matched the other empty tags, on its page.
        QCOMPARE(f.info.productAuthorEMail(), QString());
    }

    void pleaseWaitCancelsTheRequest() {
        // The Cancel button, Escape and Close all end a request that would never end.
        const std::function<void(QWidget*)> cancels[] = {
            [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); },
            [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
            [](QWidget* w) { w->close(); },
        };
        for (const auto& cancel : cancels) {
            // A fresh fixture for each way of cancelling, so cancelled() cannot be left over from
            // the round before.
            UpdateFixture f;
            TestHttpServer::Route silent;
            silent.silent = true;
            f.server.Set("/info.html", silent);
            ModalWatcher watcher([&](QWidget* modal) {
                // Other modal windows are left alone, so the cancel goes to the wait window.
                if (modal->windowTitle() == QStringLiteral("Please Wait"))
                    cancel(modal);
            });
            QVERIFY(!f.info.Execute());
            QVERIFY(f.info.cancelled());
            // The user knows about the cancel, so Execute returns false without an error box.
            QVERIFY(f.boxes.empty());
            QVERIFY(!f.info.WaitForm());
        }
    }

    void pageWithoutItemsIsASuccessWithNothing() {
        UpdateFixture f;
        // NAME is not HTTP-EQUIV, so the line gives no item. The retrieval still succeeds, and an
        // absent version is not newer.
        f.server.SetPage("/info.html", Page("<META NAME=\"x\" CONTENT=\"y\">\r\n"));
        QVERIFY(f.info.GetInfo());
        QCOMPARE(f.info.productVersion(), QString());
        QVERIFY(!f.info.IsNewerVersion());
    }

    void badDateEndsTheRetrievalNamingIt() {
        UpdateFixture f;
        // The blank after \x1b ends the hex escape in the C++ literal; a digit there would become
        // part of it. The error text has to show the character in escaped form.
        f.server.SetPage("/info.html", NewerPage().replace("May 5, 2026", "Maybe\x1b 5 2026"));
        QVERIFY(!f.info.GetInfo());
        QCOMPARE(f.info.lastError(),
                 QStringLiteral("The date \"Maybe\\x1b 5 2026\" on the information page cannot be "
                                "read"));
        QVERIFY(!f.info.active());
        QVERIFY(!f.info.WaitForm());
        // The failure stays inside the component as lastError and does not reach the error
        // handler.
        QVERIFY(f.errors.isEmpty());
    }

    void theWholeUpdateStartsTheVerifiedProgram() {
        UpdateFixture f;
        QTemporaryDir dir;
        // The script writes one argument per line to a .tmp file and renames it when done, so the
        // .args file is complete as soon as it exists.
        const QByteArray program =
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
        f.server.SetPage("/setup", program);
        f.server.SetPage("/readme.txt", "First line\r\nSecond line\rThird\n");
        // The checksum is listed in upper case, while the sum of the received file may be computed
        // in either case.
        f.server.SetPage("/info.html",
                         NewerPage(Meta("url", f.server.Url("/setup")) +
                                   Meta("readme", f.server.Url("/readme.txt")) +
                                   Meta("sha256", Sha256(program).toUpper()) +
                                   Meta("runparams", QStringLiteral("/S one;touch $HOME"))));
        // Answers two boxes, as the read-me question and the download question share this caption.
        f.answers[QStringLiteral("Update Available")] = Answer::Yes;
        f.answers[QStringLiteral("Install Update")] = Answer::Yes;
        SaveDialogRequest asked;
        f.info.SetSaveDialog([&](const SaveDialogRequest& request) {
            asked = request;
            // The filter number lies past the single filter that was offered, and the chosen name
            // is used unchanged.
            return SaveDialogAnswer{dir.filePath(QStringLiteral("update")), 3};
        });
        QString readMe;
        ModalWatcher watcher([&](QWidget* modal) {
            if (modal->windowTitle() != QStringLiteral("Read Me"))
                return;
            readMe = modal->findChild<QPlainTextEdit*>()->toPlainText();
            // Execute stays in the read-me window until its button is clicked.
            modal->findChild<QPushButton*>()->click();
        });

        QVERIFY(f.info.Execute());
        QCOMPARE(f.Captions(), (QStringList{QStringLiteral("Update Available"),
                                            QStringLiteral("Update Available"),
                                            QStringLiteral("Install Update")}));
        QCOMPARE(f.boxes[0].text, QStringLiteral("Current version is 2.3.00.\rVersion 2.4.00 is "
                                                 "available.\rWould you like to view the ReadMe "
                                                 "file?"));
        QCOMPARE(f.boxes[1].text, QStringLiteral("Current version is 2.3.00.\rVersion 2.4.00 is "
                                                 "available.\rDownload the update?"));
        QCOMPARE(f.boxes[2].text, QStringLiteral("Do you want to install the update now?\rThis "
                                                 "will close Quorbel, 2.3."));
        QCOMPARE(f.boxes[2].icon, Icon::Question);
        // The three kinds of line break each become one new line, and the last break adds no empty
        // line.
        QCOMPARE(readMe, QStringLiteral("First line\nSecond line\nThird"));
        // The suggested name is the last part of the address. It has no extension, so the one
        // filter is for all files.
        QCOMPARE(asked.fileName, QStringLiteral("setup"));
        QCOMPARE(asked.filters, QStringList{QStringLiteral("All files (*)")});
        QCOMPARE(f.info.DownloadedFile(), dir.filePath(QStringLiteral("update")));

        const QString started = f.info.DownloadedFile() + QStringLiteral(".args");
        // The program runs on its own after Execute has returned, so its output has to be waited
        // for.
        QTRY_VERIFY(QFileInfo::exists(started));
        QFile args(started);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // Split into arguments, never read by a shell.
        QCOMPARE(args.readAll(), QByteArray("/S\none;touch\n$HOME\n"));
        const QFile::Permissions permissions = QFileInfo(f.info.DownloadedFile()).permissions();
        // The download is made executable for its owner and for no one else.
        QVERIFY(permissions.testFlag(QFile::ExeOwner));
        QVERIFY(!permissions.testFlag(QFile::ExeGroup) && !permissions.testFlag(QFile::ExeOther));
        QCOMPARE(f.endProgram, 1);
    }

    void checksumAndOptionsDecideWhatFollowsTheDownload() {
        // Leaves a .ran file beside itself when it is started, which none of the cases should do.
        const QByteArray program = "#!/bin/sh\ntouch \"$0.ran\"\n";
        // The last field stands for two things: whether Execute succeeds and whether the file is
        // still there.
        struct Case {
            const char* what;
            QString sha256;
            bool runUpdate;
            QStringList captions;
            bool kept;
        };
        // A wrong sum removes the file and ends with an error. Without a sum the file is kept, and
        // the install question says that it could not be verified. Without the run option that
        // question is not asked at all.
        const Case cases[] = {
            {"mismatch",
             Sha256("something else"),
             true,
             {QStringLiteral("Update Available"), QStringLiteral("Download Error")},
             false},
            {"no checksum",
             QString(),
             true,
             {QStringLiteral("Update Available"), QStringLiteral("Install Update")},
             true},
            {"no run option", Sha256(program), false, {QStringLiteral("Update Available")}, true},
        };
        for (const Case& c : cases) {
            UpdateFixture f;
            QTemporaryDir dir;
            f.server.SetPage("/setup", program);
            f.server.SetPage("/info.html", NewerPage(Meta("url", f.server.Url("/setup")) +
                                                     Meta("sha256", c.sha256)));
            // setOptions replaces the whole set, so naming this one option leaves out the one that
            // starts the update.
            if (!c.runUpdate)
                f.info.setOptions({wfioExitDuringUpdate});
            // Install Update has no entry and is answered No, so the program is not started even
            // where the question is asked.
            f.answers[QStringLiteral("Update Available")] = Answer::Yes;
            f.info.SetSaveDialog([&](const SaveDialogRequest&) {
                return SaveDialogAnswer{dir.filePath(QStringLiteral("update.sh")), 1};
            });
            // Declining the installation is no failure: a kept download still gives true.
            QCOMPARE(f.info.Execute(), c.kept);
            QVERIFY2(f.Captions() == c.captions, c.what);
            QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("update.sh"))), c.kept);
            // The comparison goes through string_view because == on two character pointers
            // compares addresses and not text.
            if (std::string_view(c.what) == "mismatch")
                QCOMPARE(f.boxes.back().text,
                         QStringLiteral("The downloaded file does not match its published "
                                        "checksum. It has not been started."));
            if (std::string_view(c.what) == "no checksum")
                QCOMPARE(f.boxes.back().text,
                         QStringLiteral("Do you want to install the update now?\rThis will "
                                        "close Quorbel, 2.3.\rThe downloaded file could not be "
                                        "verified."));
            // A program started by mistake needs a moment before its .ran file can be seen.
            QTest::qWait(50);
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("update.sh.ran"))));
            QCOMPARE(f.endProgram, 0);
        }
    }

    void sequenceStopsEarly() {
        UpdateFixture f;
        f.server.SetPage("/info.html", Page(Meta("version", QStringLiteral("2.3.00"))));
        QVERIFY(!f.info.Execute());
        QCOMPARE(f.Captions(), QStringList{QStringLiteral("No Update Found")});
        QCOMPARE(f.boxes[0].icon, Icon::Information);

        // This fixture takes over the message handler from f, so f must not be run again after
        // this line.
        UpdateFixture failing;
        failing.info.setHomeUrl(failing.server.Url("/missing"));
        QVERIFY(!failing.info.Execute());
        // The first box is the status box, captioned with the program's name, and the second is
        // from Execute and gives the reason.
        QCOMPARE(failing.Captions(),
                 (QStringList{QStringLiteral("Quorbel, 2.3"), QStringLiteral("Connection Error")}));
        QCOMPARE(failing.boxes[1].text,
                 QStringLiteral("Could not retrieve version information from the "
                                "Internet.\rError: \"Not Found.\""));

        // No read-me on the page: straight to the download question; No ends it.
        UpdateFixture declined;
        declined.server.SetPage("/info.html", NewerPage());
        // No answer is set, so the download question gets the fixture's No.
        QVERIFY(!declined.info.Execute());
        QCOMPARE(declined.Captions(), QStringList{QStringLiteral("Update Available")});
        QVERIFY(declined.boxes[0].text.endsWith(QStringLiteral("Download the update?")));
    }

    void progressAndCancel() {
        UpdateFixture f;
        QTemporaryDir dir;
        TestHttpServer::Route slow;
        slow.body = QByteArray(20000, 'u');
        slow.chunkSize = 2000;
        slow.chunkDelayMs = 10;
        // The same Route is changed and set again below, so each path serves the settings it had
        // at its own call.
        f.server.Set("/slow", slow);
        slow.contentLength = false;
        f.server.Set("/unsized", slow);
        slow.contentLength = true;
        slow.chunkDelayMs = 50;
        f.server.Set("/cancel", slow);

        QStringList texts;
        QList<int> bar;
        QList<std::pair<int, int>> events;
        // Called while the progress window is open. The texts and the bar are read from the window
        // itself, which already shows the values passed in.
        f.info.OnDownloadProgress = [&](TWebFileInfo* sender, std::int32_t r, std::int32_t s) {
            QCOMPARE(sender, &f.info);
            events << std::pair(r, s);
            texts << Progress(sender)->text();
            bar << sender->ProgressForm()->findChild<QProgressBar*>("pbarProgress")->value();
        };
        const QString sized = dir.filePath(QStringLiteral("sized"));
        QVERIFY(f.info.DownloadFile(f.server.Url("/slow"), sized, QStringLiteral("Downloading")));
        // 20,000 bytes in pieces of 2,000 have to report on the way and not just at the end.
        QVERIFY(events.size() > 2);
        QCOMPARE(events.last(), std::pair(20000, 20000));
        QCOMPARE(texts.last(), QStringLiteral("20,000 of 20,000 bytes received."));
        QCOMPARE(bar.last(), 100);
        // The bar never moves back during a download of known size.
        QVERIFY(std::is_sorted(bar.begin(), bar.end()));
        QCOMPARE(QFileInfo(sized).size(), 20000);
        QVERIFY(!f.info.ProgressForm());

        texts.clear();
        bar.clear();
        QVERIFY(f.info.DownloadFile(f.server.Url("/unsized"), dir.filePath(QStringLiteral("u")),
                                    QStringLiteral("Downloading")));
        // An unknown size is passed on and shown as -1, and the bar stays at 0 since there is no
        // percentage to work out.
        QCOMPARE(texts.last(), QStringLiteral("20,000 of -1 bytes received."));
        QCOMPARE(bar.last(), 0);

        // Cancel after the first piece: the window stops changing, the reason is the abort's.
        f.info.setHomeUrl(f.server.Url("/info.html"));
        // This part goes through Execute, so the page has to list the download and the save dialog
        // has to name a file.
        f.server.SetPage("/info.html", NewerPage(Meta("url", f.server.Url("/cancel"))));
        f.answers[QStringLiteral("Update Available")] = Answer::Yes;
        const QString partial = dir.filePath(QStringLiteral("partial.zip"));
        f.info.SetSaveDialog([&](const SaveDialogRequest&) {
            return SaveDialogAnswer{partial, 2};
        });
        texts.clear();
        f.info.OnDownloadProgress = [&](TWebFileInfo* sender, std::int32_t, std::int32_t) {
            texts << Progress(sender)->text();
            // The click is made from within the progress callback. The condition keeps a further
            // callback from clicking a second time.
            if (!sender->ProgressForm()->Cancelled())
                sender->ProgressForm()->findChild<QPushButton*>("btnCancel")->click();
        };
        // The user's own Cancel needs no message, and leaves no part of the file.
        QVERIFY(!f.info.Execute());
        // The last box is still the download question, so no error box followed the cancel.
        QCOMPARE(f.boxes.back().caption, QStringLiteral("Update Available"));
        QCOMPARE(f.info.lastError(), QStringLiteral("Download cancelled"));
        QVERIFY(!QFileInfo::exists(partial));
        // One text means that no progress was reported after the cancel.
        QCOMPARE(texts.size(), 1);
    }

    void downloadNamesFromThePageAreMadeSafe() {
        UpdateFixture f;
        // The address ends with a slash, so its last part, which would be the file name, is empty.
        f.server.SetPage("/info.html", NewerPage(Meta("url", f.server.Url("/files/"))));
        QVERIFY(f.info.GetInfo());
        QTemporaryDir dir;
        // A path with a trailing slash is taken as a folder, and the name from the address is
        // added to it. With no name the download fails before anything is written.
        QVERIFY(!f.info.DownloadUpdate(dir.path() + u'/'));
        QCOMPARE(f.info.lastError(), QStringLiteral("The download address names no file"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());

        UpdateFixture g;
        g.server.SetPage("/x", "payload");
        g.server.SetPage("/info.html", NewerPage(Meta("url", g.server.Url("/x"))));
        // GetInfo was not called on this fixture: DownloadUpdate fetches the page itself when
        // there is no result yet.
        QVERIFY(g.info.DownloadUpdate(dir.path() + u'/'));
        QCOMPARE(g.info.DownloadedFile(), dir.filePath(QStringLiteral("x")));
    }

    void saveDialogOffersTheFilesOwnType() {
        QTemporaryDir dir;
        // Filters count from 1. The first is the file's own type and adds .sh to the entered name,
        // the second is for all files and leaves the name as it is.
        const struct {
            int filter;
            QString saved;
        } cases[] = {{1, QStringLiteral("tool.sh")}, {2, QStringLiteral("tool")}};
        for (const auto& c : cases) {
            UpdateFixture f;
            f.server.SetPage("/files/tool.sh", "#!/bin/sh\n");
            f.server.SetPage("/info.html", NewerPage(Meta("url", f.server.Url("/files/tool.sh"))));
            f.answers[QStringLiteral("Update Available")] = Answer::Yes;
            SaveDialogRequest asked;
            f.info.SetSaveDialog([&](const SaveDialogRequest& request) {
                asked = request;
                return SaveDialogAnswer{dir.filePath(QStringLiteral("tool")), c.filter};
            });
            // The install question gets No here, and the kept download still makes Execute return
            // true.
            QVERIFY(f.info.Execute());
            QCOMPARE(asked.fileName, QStringLiteral("tool.sh"));
            // The extension of the suggested name gives the first filter, with its letters in
            // capitals for the label.
            QCOMPARE(asked.filters, (QStringList{QStringLiteral("SH files (*.sh)"),
                                                 QStringLiteral("All files (*)")}));
            QCOMPARE(f.info.DownloadedFile(), dir.filePath(c.saved));
            QVERIFY(QFileInfo::exists(dir.filePath(c.saved)));
        }
    }

    void failedReadMeSaysSo() {
        UpdateFixture f;
        f.server.SetPage("/info.html", NewerPage(Meta("readme", f.server.Url("/gone.txt"))));
        // Fetches the page first, as there is no result yet. It returns true although the read-me
        // is missing, because that failure is told in a box.
        QVERIFY(f.info.ShowReadMe(false));
        QCOMPARE(f.Captions(), QStringList{QStringLiteral("Read Me")});
        QCOMPARE(f.boxes[0].text,
                 QStringLiteral("The ReadMe file could not be retrieved: Not Found."));
    }

    void externalReadMeOpensFromAPrivateFolder() {
        // Lives longer than the fixtures of the loop, so its list is cleared for each case.
        DocumentOpener opener;
        struct Case {
            QString name;
            bool opens;
        };
        // The name is added to /a/b/. The first gives /a/b/notes.txt, while the other two give
        // addresses that end with a slash and so name no file to open.
        const Case cases[] = {
            {QStringLiteral("notes.txt"), true},
            {QStringLiteral("a/b/"), false},
            {QString(), false},
        };
        for (const Case& c : cases) {
            UpdateFixture f;
            // Without this name the readmeext line of the page would not be matched.
            f.info.InfoTags().ReadMeExtTag = "readmeext";
            f.server.SetPage("/a/b/notes.txt", "notes");
            f.server.SetPage("/plain.txt", "plain text");
            // The page lists both kinds of read-me. The external one is tried first, and the plain
            // one is shown when that fails.
            f.server.SetPage("/info.html",
                             NewerPage(Meta("readmeext", f.server.Url("/a/b/") + c.name) +
                                       Meta("readme", f.server.Url("/plain.txt"))));
            bool plainShown = false;
            ModalWatcher watcher([&](QWidget* modal) {
                if (modal->windowTitle() == QStringLiteral("Read Me")) {
                    plainShown = true;
                    // ShowReadMe would not return while this window is open.
                    modal->findChild<QPushButton*>()->click();
                }
            });
            opener.opened.clear();
            QVERIFY(f.info.ShowReadMe(false));
            if (c.opens) {
                QCOMPARE(opener.opened.size(), 1);
                const QFileInfo file(opener.opened[0]);
                QCOMPARE(file.fileName(), c.name);
                // The file lies in a folder of its own and not directly in the shared temporary
                // folder.
                QVERIFY(file.absolutePath() != QDir::tempPath());
                // The mask picks three permissions of the folder, and an empty result means that
                // neither the group nor others can read it and others cannot write to it.
                QCOMPARE(QFileInfo(file.absolutePath()).permissions() &
                             (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                         QFile::Permissions());
                QVERIFY(f.boxes.empty());
                QVERIFY(!plainShown);
            } else {
                QVERIFY(opener.opened.isEmpty());
                QCOMPARE(f.Captions(), QStringList{QStringLiteral("Error")});
                QCOMPARE(f.boxes[0].text, QStringLiteral("Can not start program."));
                // The error box does not end the attempt: the plain read-me is still shown after
                // it.
                QVERIFY(plainShown);
            }
        }
    }
};

QTEST_MAIN(WebFileInfoTest)
#include "WebFileInfo_test.moc"
