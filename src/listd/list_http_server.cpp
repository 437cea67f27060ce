#include "listd/list_http_server.h"

#include <QDateTime>
#include <QTcpSocket>
#include <cstdio>

#include "online/list_server.h"

namespace dv {

namespace {

constexpr int kMaxHead = 8192;

QByteArray Response(int status, const QByteArray& body) {
    const QByteArray reason = status == 200   ? "OK"
                              : status == 404 ? "Not Found"
                              : status == 503 ? "Service Unavailable"
                                              : "Bad Request";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nCache-Control: "
           "no-store\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

ListHttpServer::ListHttpServer(ListDatabase& database) : database_(database), store_(database) {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
}

bool ListHttpServer::Listen(const QHostAddress& address, quint16 port, QString& error) {
    if (server_.listen(address, port)) return true;
    error = server_.errorString();
    return false;
}

void ListHttpServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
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
    if (path == "/t20.txt") {
        std::vector<TTop20Entry> entries;
        if (!store_.Load(entries)) return Unavailable("ERROR: the list could not be read");
        return {200, QByteArray::fromStdString(ListFile(entries))};
    }
    if (path == "/t.php") return Post(query);
    return {404, "ERROR: not found"};
}

std::pair<int, QByteArray> ListHttpServer::Post(const std::string& query) {
    TPostQuery post;
    TTop20Entry entry;
    const std::string today =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd")).toStdString();
    std::string error = ReadPostQuery(query, post);
    if (error.empty()) error = CheckPost(post, today, entry);
    if (!error.empty()) return {200, QByteArray::fromStdString(error)};
    switch (store_.Post(entry, post.ReplaceId, error)) {
    case ListStore::PostResult::Stored:
        return {200, "OKOK"};
    case ListStore::PostResult::Refused:
        return {200, QByteArray::fromStdString(error)};
    case ListStore::PostResult::Failed:
        break;
    }
    return Unavailable("ERROR: the list could not be stored");
}

std::pair<int, QByteArray> ListHttpServer::Unavailable(const QByteArray& body) {
    std::fprintf(stderr, "dorvanta-listd: %s: %s\n", body.constData(),
                 database_.LastError().c_str());
    return {503, body};
}

} // namespace dv
