/*
 * Serves one fixed page on a loopback port. Each socket's bytes collect in Pending until the
 * head's blank line arrives; then the request line is logged and the socket is answered and
 * closed, hung up on, or refused with 401 when a login is asked for and no Authorization header
 * came. A socket leaves Pending and is deleted once it disconnects.
 */
#include "PageServer.h"

#include <QTcpSocket>

TPageServer::TPageServer(QByteArray page, QByteArray contentType)
    : Page(std::move(page)), ContentType(std::move(contentType)) {
    // No port is given, so the system picks a free one, which Url reads back.
    if (!Server.listen(QHostAddress::LocalHost)) {
        qFatal("test web server cannot listen on 127.0.0.1");
    }
    connect(&Server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = Server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                Pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QUrl TPageServer::Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(Server.serverPort()).arg(path));
}

int TPageServer::CountOf(const QByteArray& requestLine) const {
    return int(Requests.count(requestLine));
}

// Answers once the request's head is complete; the bodies of these requests are never needed.
void TPageServer::Read(QTcpSocket* socket) {
    QByteArray& head = Pending[socket];
    head += socket->readAll();
    if (!head.contains("\r\n\r\n")) {
        return;
    }
    // From "GET /show.php HTTP/1.1" only the method and path are kept, giving "GET /show.php".
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    Requests.append(words.mid(0, 2).join(' '));
    // Lowercased so that any capitalisation of the header counts; the leading CRLF matches it only
    // at the start of a header line.
    const bool withCredentials = head.toLower().contains("\r\nauthorization:");
    Credentials += withCredentials ? 1 : 0;
    head.clear();
    if (HangsUp) {
        socket->disconnectFromHost();
        return;
    }
    if (AsksForLogin && !withCredentials) {
        const QByteArray refusal = "<html><head><title>refused</title></head></html>";
        socket->write("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"test\"\r\n"
                      "Content-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(refusal.size()) + "\r\nConnection: close\r\n\r\n" +
                      refusal);
        socket->disconnectFromHost();
        return;
    }
    socket->write("HTTP/1.1 " + Status + "\r\nContent-Type: " + ContentType +
                  "\r\nContent-Length: " + QByteArray::number(Page.size()) +
                  "\r\nConnection: close\r\n\r\n" + Page);
    socket->disconnectFromHost();
}
