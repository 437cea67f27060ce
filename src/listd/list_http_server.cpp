#include "listd/list_http_server.h"

#include <QDateTime>
#include <QTcpSocket>
#include <QTimer>

#include "online/list_server.h"

namespace dv {

namespace {

constexpr int kMaxHead = 8192;
constexpr int kMaxConnections = 32;
constexpr int kReadTimeoutMs = 5000;

QByteArray Response(int status, const QByteArray& body) {
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nCache-Control: "
           "no-store\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

ListHttpServer::ListHttpServer(ListStore& store) : store_(store) {
    server_.setMaxPendingConnections(kMaxConnections);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
}

bool ListHttpServer::Listen(const QHostAddress& address, quint16 port, QString& error) {
    if (server_.listen(address, port)) return true;
    error = server_.errorString();
    return false;
}

void ListHttpServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (open_ >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++open_;
        QObject::connect(socket, &QObject::destroyed, &server_, [this] { --open_; });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
}

void ListHttpServer::Read(QTcpSocket* socket) {
    if (socket->property("answered").toBool()) return;
    QByteArray head = socket->property("head").toByteArray() + socket->read(kMaxHead + 1);
    const bool complete = head.contains("\r\n\r\n") || head.contains("\n\n");
    if (!complete && head.size() <= kMaxHead) {
        socket->setProperty("head", head);
        return;
    }
    socket->setProperty("answered", true);
    const auto [status, body] =
        complete ? Answer(head) : std::pair<int, QByteArray>{400, "ERROR: request too long"};
    socket->write(Response(status, body));
    socket->disconnectFromHost();
}

std::pair<int, QByteArray> ListHttpServer::Answer(const QByteArray& head) {
    std::string path, query;
    if (!ReadRequestLine(head.toStdString(), path, query)) return {400, "ERROR: bad request"};
    if (path == "/t20.txt") return {200, QByteArray::fromStdString(ListFile(store_.Load()))};
    if (path == "/t.php") return {200, Post(query)};
    return {404, "ERROR: not found"};
}

QByteArray ListHttpServer::Post(const std::string& query) {
    TPostQuery post;
    TTop20Entry entry;
    const std::string today =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd")).toStdString();
    std::string error = ReadPostQuery(query, post);
    if (error.empty()) error = CheckPost(post, today, entry);
    std::vector<TTop20Entry> entries = store_.Load();
    if (error.empty()) error = ApplyPost(entries, entry, post.ReplaceId);
    if (error.empty() && !store_.Save(entries)) error = "ERROR: the list could not be stored";
    return error.empty() ? QByteArray("OKOK") : QByteArray::fromStdString(error);
}

} // namespace dv
