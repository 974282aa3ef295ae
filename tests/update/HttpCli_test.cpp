/*
 * Drives THttpCli against HTTP servers that live in the same process and the same event loop, and
 * checks what the client reports when a request ends. Most tests set up routes on a
 * TestHttpServer, then call Fetch, which attaches a buffer and handlers, starts the request, runs
 * an event loop until the completion comes and copies the client's state into an Outcome. Tests
 * that need another stream, or a look at the client while it is busy, do these steps by hand.
 * Nothing moves on either side unless the event loop runs, so a blocking wait in a test would
 * stall the server as well.
 */
#include "HttpCli.h"
#include "TestHttpServer.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace quorbel;

namespace {

struct Outcome {
    // Stays false when Fetch gave up waiting; the other fields then describe a request that had
    // not ended.
    bool done = false;
    // The argument of OnRequestDone, 0 when the document arrived as asked.
    int error = 0;
    // The HTTP status, or THttpCli::kClientFailure when the request failed in the client, as on a
    // refused connection or a passed cap.
    int status = 0;
    QString reason;
    QByteArray body;
    qint64 length = 0;
    qint64 received = 0;
    int docData = 0;
};

// Runs one request to its end (or gives up after ten seconds).
Outcome Fetch(THttpCli& client, const QString& url, std::function<void()> onData = {}) {
    Outcome outcome;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    client.SetRcvdStream(&buffer);
    client.URL = url;
    QEventLoop loop;
    // Both handlers refer to locals of this call, so each Fetch has to install its own on the
    // client.
    client.OnRequestDone = [&](int error) {
        outcome.done = true;
        outcome.error = error;
        loop.quit();
    };
    client.OnDocData = [&] {
        ++outcome.docData;
        if (onData)
            onData();
    };
    client.GetASync();
    // The completion has to come from the event loop and not from GetASync itself. A quit() before
    // exec() has no effect, so after an early completion the loop below is skipped; it would
    // otherwise wait out the ten seconds.
    if (outcome.done)
        qWarning("completion raised from inside the start");
    // With the loop as its context, the timer cannot fire once the loop is destroyed.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!outcome.done)
        loop.exec();
    outcome.status = client.StatusCode();
    outcome.reason = client.ReasonPhrase();
    outcome.body = buffer.data();
    outcome.length = client.ContentLength();
    outcome.received = client.RcvdCount();
    // The buffer ends with this call, while the client lives on with the caller.
    client.SetRcvdStream(nullptr);
    return outcome;
}

// A certificate and key for 127.0.0.1 of the test's own, made with openssl into `dir`, for the
// server; the client's default configuration then trusts it.
QSslConfiguration LocalTls(const QTemporaryDir& dir) {
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0)
        qFatal("openssl cannot make a certificate");
    QFile certFile(cert), keyFile(key);
    certFile.open(QIODevice::ReadOnly);
    keyFile.open(QIODevice::ReadOnly);
    const QSslCertificate certificate(certFile.readAll());
    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    client.addCaCertificate(certificate);
    // This replaces the default of the whole process, so it has to happen before a client makes
    // its HTTPS request, and it stays in force for the tests that follow.
    QSslConfiguration::setDefaultConfiguration(client);
    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(certificate);
    server.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    return server;
}

long PeakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // A high-water mark that never falls: it takes in what this process has done so far, the test
    // servers included. Linux gives it in kilobytes.
    return usage.ru_maxrss;
}

// A port on 127.0.0.1 where nobody listens.
quint16 ClosedPort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free port.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class HttpCliTest : public QObject {
    Q_OBJECT

private slots:
    void successReportsStatusLengthAndData() {
        TestHttpServer server;
        server.SetPage("/page", QByteArray(5000, 'x'));
        THttpCli client;
        bool doneInsideStart = false;
        client.OnRequestDone = [&](int) {
            doneInsideStart = true;
        };
        QBuffer scratch;
        scratch.open(QIODevice::WriteOnly);
        client.SetRcvdStream(&scratch);
        client.URL = server.Url("/page");
        client.GetASync();
        QVERIFY(!doneInsideStart);
        QVERIFY(client.Busy());
        // A second start during a request throws and leaves the first one running. The macro
        // checks the exception's type, the try block after it the message.
        QVERIFY_THROWS_EXCEPTION(EHttpException, client.GetASync());
        try {
            client.GetASync();
        } catch (const EHttpException& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("HTTP component is busy"));
        }
        // The client has to be idle again before Fetch can start it a second time.
        QTRY_VERIFY(doneInsideStart);

        const Outcome outcome = Fetch(client, server.Url("/page"));
        QVERIFY(outcome.done);
        QCOMPARE(outcome.error, 0);
        QCOMPARE(outcome.status, 200);
        QCOMPARE(outcome.reason, QStringLiteral("OK"));
        QCOMPARE(outcome.body, QByteArray(5000, 'x'));
        QCOMPARE(outcome.length, 5000);
        QCOMPARE(outcome.received, 5000);
        // The number of calls depends on how the bytes arrive, so just a lower bound can be
        // checked.
        QVERIFY(outcome.docData >= 1);
    }

    void noContentLengthIsMinusOne() {
        TestHttpServer server;
        TestHttpServer::Route route;
        route.body = "plain text";
        route.contentLength = false;
        server.Set("/nolength", route);
        THttpCli client;
        const Outcome outcome = Fetch(client, server.Url("/nolength"));
        QCOMPARE(outcome.status, 200);
        QCOMPARE(outcome.length, -1);
        QCOMPARE(outcome.body, QByteArray("plain text"));
    }

    void failuresEndAboveTwoHundredWithAReason() {
        TestHttpServer server;
        TestHttpServer::Route cut;
        cut.body = QByteArray(4000, 'c');
        cut.cutAfter = 1000;
        server.Set("/cut", cut);
        TestHttpServer::Route silent;
        silent.silent = true;
        server.Set("/silent", silent);
        server.SetPage("/big", QByteArray(3000, 'b'));
        server.SetRedirect("/to-ftp", QStringLiteral("ftp://127.0.0.1/x"));
        server.SetRedirect("/loop", server.Url("/loop"));
        TestHttpServer::Route endless;
        endless.endless = true;
        // With no length in the head, the client can notice the cap only by counting what arrives.
        endless.contentLength = false;
        server.Set("/endless", endless);
        TestHttpServer::Route controls;
        controls.status = 404;
        // Read as Latin-1: 0x9b is the C1 control CSI.
        controls.reason = "Not\x1b[2J Found\x07\x9b";
        server.Set("/controls", controls);

        struct Case {
            const char* what;
            QString url;
            int status;
            QString reason; // empty: any text
        };
        const Case cases[] = {
            {"not found", server.Url("/missing"), 404, QStringLiteral("Not Found")},
            {"connection refused", QStringLiteral("http://127.0.0.1:%1/page").arg(ClosedPort()),
             THttpCli::kClientFailure, QString()},
            {"body cut short", server.Url("/cut"), THttpCli::kClientFailure, QString()},
            {"no answer", server.Url("/silent"), THttpCli::kClientFailure,
             QStringLiteral("No data received for 0.3 seconds")},
            {"over the cap", server.Url("/big"), THttpCli::kClientFailure,
             QStringLiteral("The document is larger than 2,000 bytes")},
            {"redirect away from http", server.Url("/to-ftp"), THttpCli::kClientFailure,
             QStringLiteral("Redirect to ftp://127.0.0.1/x refused")},
            {"redirect loop", server.Url("/loop"), THttpCli::kClientFailure,
             QStringLiteral("Too many redirects (more than 5)")},
            {"endless body over the cap", server.Url("/endless"), THttpCli::kClientFailure,
             QStringLiteral("The document is larger than 2,000 bytes")},
            {"control characters in the reason", server.Url("/controls"), 404,
             QStringLiteral("Not\\x1b[2J Found\\x07\\u009b")},
        };
        for (const Case& c : cases) {
            THttpCli client;
            // These limits give the numbers in the expected texts: 300 ms is the "0.3 seconds" of
            // the silent route, and the 3,000 bytes of /big pass a cap of 2,000.
            client.SetTimeout(300);
            client.SetMaxBodySize(2000);
            const Outcome outcome = Fetch(client, c.url);
            QVERIFY2(outcome.done, c.what);
            QVERIFY2(outcome.error != 0, c.what);
            QVERIFY2(outcome.status == c.status, c.what);
            QVERIFY2(!outcome.reason.isEmpty(), c.what);
            if (!c.reason.isEmpty())
                QVERIFY2(outcome.reason == c.reason, qPrintable(c.what + (": " + outcome.reason)));
            QVERIFY2(!client.Busy(), c.what);
        }
        // The first request and five followed redirects make six; the sixth redirect is refused
        // without another request.
        QCOMPARE(server.Requests("/loop"), THttpCli::kMaxRedirects + 1);
    }

    // Over HTTP and HTTPS a page arrives whole, and a head without end ends as soon as it
    // passes the cap, saying the answer was too large, long before its time is up; the
    // process never holds more than a little of it.
    void headsHaveACapOverHttpAndHttps() {
        QTemporaryDir dir;
        const QSslConfiguration tls = LocalTls(dir);
        TestHttpServer http;
        TestHttpServer https(&tls);
        for (TestHttpServer* server : {&http, &https}) {
            server->SetPage("/page", "<HTML>the page</HTML>");
            TestHttpServer::Route head;
            head.endlessHead = true;
            server->Set("/head", head);
            THttpCli client;
            // Longer than the ten seconds Fetch waits, so a head that ran until the timeout would
            // leave done false. The cap has to end it.
            client.SetTimeout(20000);
            // An ordinary page first shows that the connection works, TLS included, so a failure
            // after it belongs to the head.
            Outcome outcome = Fetch(client, server->Url("/page"));
            QCOMPARE(outcome.error, 0);
            QCOMPARE(outcome.body, QByteArray("<HTML>the page</HTML>"));
            outcome = Fetch(client, server->Url("/head"));
            QVERIFY(outcome.done);
            QCOMPARE(outcome.status, THttpCli::kClientFailure);
            QCOMPARE(
                outcome.reason,
                QStringLiteral("The server's answer was too large: its head passed 65,536 bytes"));
        }
        QVERIFY2(PeakKilobytes() < 100 * 1024, qPrintable(QString::number(PeakKilobytes())));
    }

    // A chunked body arrives as its chunks joined, whole or a byte at a time; a chunk size
    // that is no number fails.
    void chunkedBodiesAreJoined() {
        TestHttpServer server;
        TestHttpServer::Route chunked;
        chunked.contentLength = false;
        chunked.extraHeaders = "Transfer-Encoding: chunked\r\n";
        // Two chunks of 5 and 6 bytes make the 11 received. The text after the semicolon is a
        // chunk extension and is skipped, size 0 ends the data, and the trailer is no part of the
        // body.
        chunked.body = "5\r\nhello\r\n6;name=value\r\n world\r\n0\r\nTrailer: t\r\n\r\n";
        server.Set("/whole", chunked);
        // This is the size of the server's writes, not of an HTTP chunk. Single bytes split the
        // size lines and their CR LF between reads.
        chunked.chunkSize = 1;
        chunked.chunkDelayMs = 1;
        server.Set("/bytes", chunked);
        // The first chunk is well formed, so the bad size is met in the middle of a body and not
        // at its start.
        chunked.body = "5\r\nhello\r\nzz\r\n";
        chunked.chunkSize = 0;
        server.Set("/bad", chunked);
        for (const char* path : {"/whole", "/bytes"}) {
            THttpCli client;
            const Outcome outcome = Fetch(client, server.Url(QLatin1String(path)));
            QVERIFY2(outcome.error == 0, qPrintable(path + (": " + outcome.reason)));
            QCOMPARE(outcome.body, QByteArray("hello world"));
            QCOMPARE(outcome.received, 11);
        }
        THttpCli client;
        const Outcome outcome = Fetch(client, server.Url(QStringLiteral("/bad")));
        QCOMPARE(outcome.status, THttpCli::kClientFailure);
        QCOMPARE(outcome.reason, QStringLiteral("The server's answer is not HTTP"));
    }

    // Through a proxy, a plain http:// request asks the proxy for the whole address.
    void aProxyIsAskedForTheWholeAddress() {
        TestHttpServer proxy;
        // The test server plays the proxy. The page is registered under the full address because a
        // request to a proxy names that in place of a path.
        proxy.SetPage("http://updates.example/page", "<HTML>through the proxy</HTML>");
        THttpCli client;
        client.Proxy = QStringLiteral("127.0.0.1");
        client.ProxyPort = proxy.Url(QString()).section(QLatin1Char(':'), -1);
        const Outcome outcome = Fetch(client, QStringLiteral("http://updates.example/page"));
        QCOMPARE(outcome.error, 0);
        QCOMPARE(outcome.body, QByteArray("<HTML>through the proxy</HTML>"));
    }

    // A full disk is named as such, not as an unknown error.
    void aFullDiskIsReportedAsSuch() {
        TestHttpServer server;
        server.SetPage("/big", QByteArray(3 << 20, 'b'));
        // On Linux, writes to /dev/full fail as on a full disk. The 3 MiB page is far larger than
        // a file's write buffer, so the failure shows during the transfer.
        QFile full(QStringLiteral("/dev/full"));
        QVERIFY(full.open(QIODevice::WriteOnly));
        THttpCli client;
        QEventLoop loop;
        // Fetch would attach its own buffer in place of the file, so the request is driven by hand
        // here.
        client.SetRcvdStream(&full);
        client.URL = server.Url("/big");
        client.OnRequestDone = [&](int) {
            loop.quit();
        };
        client.GetASync();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(client.StatusCode(), THttpCli::kClientFailure);
        QCOMPARE(client.ReasonPhrase(),
                 QStringLiteral("Cannot write the document: The disk is full"));
        client.SetRcvdStream(nullptr);
    }

    void followsRedirectsWithinHttp() {
        TestHttpServer server;
        server.SetRedirect("/a", server.Url("/b"), 301);
        // A relative target is resolved against the address that sent it, so /b leads to /c on the
        // same server.
        server.SetRedirect("/b", QStringLiteral("/c"));
        server.SetPage("/c", "arrived");
        THttpCli client;
        const Outcome outcome = Fetch(client, server.Url("/a"));
        QCOMPARE(outcome.status, 200);
        QCOMPARE(outcome.body, QByteArray("arrived"));
        for (const char* path : {"/a", "/b", "/c"})
            QCOMPARE(server.Requests(path), 1);
    }

    void redirectBodiesAreNotWaitedFor() {
        // A redirect whose body never ends: followed as soon as its head is in.
        TestHttpServer server;
        TestHttpServer::Route endless;
        endless.status = 302;
        endless.reason = "Found";
        endless.extraHeaders = "Location: /c\r\n";
        endless.endless = true;
        endless.contentLength = false;
        server.Set("/endless", endless);
        server.SetPage("/c", "arrived");
        THttpCli client;
        client.SetTimeout(5000);
        const Outcome outcome = Fetch(client, server.Url("/endless"));
        QCOMPARE(outcome.status, 200);
        QCOMPARE(outcome.body, QByteArray("arrived"));
    }

    void abortKeepsWhatArrived() {
        TestHttpServer server;
        TestHttpServer::Route slow;
        slow.body = QByteArray(100000, 's');
        slow.chunkSize = 1000;
        // 100 pieces of 1,000 bytes, 20 ms apart, take about two seconds, which leaves time to
        // abort after the first data.
        slow.chunkDelayMs = 20;
        server.Set("/slow", slow);
        THttpCli client;
        const Outcome outcome = Fetch(client, server.Url("/slow"), [&] {
            // Abort runs inside the client's own data callback, so the client has to cope with
            // being ended while it hands out data.
            client.Abort(QStringLiteral("Connection aborted on request"));
        });
        QVERIFY(outcome.done);
        QVERIFY(outcome.error != 0);
        QVERIFY(outcome.status > 200);
        QCOMPARE(outcome.reason, QStringLiteral("Connection aborted on request"));
        QVERIFY(!outcome.body.isEmpty());
        QVERIFY(outcome.body.size() < 100000);
        // After the abort no further data is announced, although the server had more to send.
        QCOMPARE(outcome.docData, 1);
    }
};

QTEST_GUILESS_MAIN(HttpCliTest)
#include "HttpCli_test.moc"
