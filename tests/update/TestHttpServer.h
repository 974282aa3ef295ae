#pragma once
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// A small HTTP/1.0 server (one request per connection) on 127.0.0.1 with a free port, living in the
// test's own event loop, over TLS when given a configuration. Each path answers as its route
// says; unknown paths get 404.
class TestHttpServer : public QObject {
public:
    struct Route {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        QByteArray extraHeaders; // whole lines, each ending in \r\n
        bool contentLength = true;
        // Sends the body in pieces of this size, one every chunkDelayMs.
        int chunkSize = 0;
        int chunkDelayMs = 0;
        // Announces the whole body but closes after this many bytes.
        qint64 cutAfter = -1;
        // Accepts the connection and never answers.
        bool silent = false;
        // After the head, a body that never ends, sent as fast as the client takes it.
        bool endless = false;
        // After the status line, header lines without end and never the blank line: one
        // every chunkDelayMs, or as fast as the client takes them when that is 0.
        bool endlessHead = false;
    };

    explicit TestHttpServer(const QSslConfiguration* tls = nullptr)
        : server_(tls ? std::make_unique<QSslServer>() : std::make_unique<QTcpServer>()),
          scheme_(tls ? "https" : "http") {
        if (tls)
            static_cast<QSslServer&>(*server_).setSslConfiguration(*tls);
        connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { Accept(); });
        if (!server_->listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen on 127.0.0.1");
    }
    ~TestHttpServer() override { server_->close(); }

    QString Url(const QString& path) const {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(QLatin1String(scheme_))
            .arg(server_->serverPort())
            .arg(path);
    }
    void Set(const QByteArray& path, Route route) { routes_[path] = std::move(route); }
    void SetPage(const QByteArray& path, const QByteArray& body) {
        Route route;
        route.body = body;
        Set(path, route);
    }
    void SetRedirect(const QByteArray& path, const QString& location, int status = 302) {
        Route route;
        route.status = status;
        route.reason = "Found";
        route.extraHeaders = "Location: " + location.toUtf8() + "\r\n";
        Set(path, route);
    }
    int Requests(const QByteArray& path) const { return requests_.value(path); }
    int AllRequests() const {
        int all = 0;
        for (int n : requests_)
            all += n;
        return all;
    }

private:
    void Accept() {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        }
    }

    void Read(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        pending_.remove(socket);
        const QByteArray path = words.value(1);
        ++requests_[path];
        Route route;
        if (routes_.contains(path)) {
            route = routes_.value(path);
        } else {
            route.status = 404;
            route.reason = "Not Found";
            route.body = "<HTML>no such page</HTML>";
        }
        if (route.silent)
            return;
        if (route.endlessHead) {
            socket->write("HTTP/1.0 200 OK\r\n");
            SendForEver(socket, "X-Filler: " + QByteArray(60, 'h') + "\r\n", route.chunkDelayMs);
            return;
        }
        QByteArray head = "HTTP/1.0 " + QByteArray::number(route.status) + " " + route.reason +
                          "\r\n" + route.extraHeaders;
        if (route.contentLength)
            head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        socket->write(head + "\r\n");
        if (route.endless) {
            SendForEver(socket, QByteArray(64 * 1024, 'e'), 0);
            return;
        }
        QByteArray body = route.body;
        if (route.cutAfter >= 0)
            body = body.left(route.cutAfter);
        if (route.chunkSize <= 0) {
            socket->write(body);
            socket->disconnectFromHost();
            return;
        }
        auto* timer = new QTimer(socket);
        QPointer<QTcpSocket> alive(socket);
        auto offset = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [alive, timer, body, offset, route] {
            if (!alive)
                return;
            alive->write(body.mid(*offset, route.chunkSize));
            *offset += route.chunkSize;
            if (*offset >= body.size()) {
                timer->stop();
                alive->disconnectFromHost();
            }
        });
        timer->start(route.chunkDelayMs);
    }

    // Sends piece again and again: once every delayMs, or as fast as the client takes it.
    static void SendForEver(QTcpSocket* socket, const QByteArray& piece, int delayMs) {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, timer, piece, delayMs] {
            if (delayMs > 0)
                socket->write(piece);
            else
                while (socket->state() == QAbstractSocket::ConnectedState &&
                       socket->bytesToWrite() < 1024 * 1024)
                    if (socket->write(piece) < 0)
                        break;
            if (socket->state() != QAbstractSocket::ConnectedState)
                timer->stop();
        });
        timer->start(delayMs > 0 ? delayMs : 1);
    }

    std::unique_ptr<QTcpServer> server_;
    const char* scheme_;
    QHash<QByteArray, Route> routes_;
    QHash<QByteArray, int> requests_;
    QHash<QTcpSocket*, QByteArray> pending_;
};
