#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A tiny web server on 127.0.0.1 for the browser pane: answers every request with one fixed
// page, or hangs up without an answer, and remembers each request line, such as
// "GET /show.php".
class TPageServer : public QObject {
    Q_OBJECT

public:
    explicit TPageServer(QByteArray page = "<html><body></body></html>",
                         QByteArray contentType = "text/html");

    // From now on, every request gets the connection closed on it and no answer.
    void HangUp() { HangsUp = true; }
    // From now on, every request is answered with `status`, such as "503 Service Unavailable",
    // and `page`, which may be empty.
    void Answer(QByteArray status, QByteArray page) {
        HangsUp = false;
        Status = std::move(status);
        Page = std::move(page);
    }
    // From now on, a request without credentials is answered "401 Unauthorized" with a page
    // titled "refused", and one with credentials gets the page.
    void AskForLogin() { AsksForLogin = true; }
    int RequestsWithCredentials() const { return Credentials; }

    QUrl Url(const QString& path) const;
    int CountOf(const QByteArray& requestLine) const;
    QList<QByteArray> RequestLines() const { return Requests; }

private:
    void Read(QTcpSocket* socket);

    QByteArray Page;
    QByteArray ContentType;
    QByteArray Status = "200 OK";
    bool HangsUp = false;
    bool AsksForLogin = false;
    int Credentials = 0;
    QHash<QTcpSocket*, QByteArray> Pending;
    QList<QByteArray> Requests;
    // Last, so that it goes first: the sockets it deletes report their disconnection to the
    // members above.
    QTcpServer Server;
};
