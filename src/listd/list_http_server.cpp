#include "listd/list_http_server.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <cstdio>

#include "online/list_server.h"

namespace dv {

namespace {

constexpr int kMaxTarget = 8192;

} // namespace

ListHttpServer::ListHttpServer(ListDatabase& database, ConnectionLimits limits)
    : database_(database), store_(database), limits_(limits) {}

bool ListHttpServer::Listen(const QHostAddress& address, quint16 port, QString& error) {
    auto* server = new GuardedTcpServer(limits_, this);
    if (!server->listen(address, port)) {
        error = server->errorString();
        delete server;
        return false;
    }
    port_ = server->serverPort();
    bind(server);
    return true;
}

bool ListHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    Reply(request, socket, Answer(request));
    return true;
}

void ListHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    Reply(request, socket, {404, "ERROR: not found"});
}

void ListHttpServer::Reply(const QHttpServerRequest& request, QTcpSocket* socket,
                           const std::pair<int, QByteArray>& answer) {
    const auto& [status, body] = answer;
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(status));
    responder.writeHeader("Content-Type", "text/plain; charset=utf-8");
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("Connection", "close");
    responder.writeBody(body);
    socket->disconnectFromHost();
}

std::pair<int, QByteArray> ListHttpServer::Answer(const QHttpServerRequest& request) {
    const QByteArray target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    if (target.size() > kMaxTarget) return {400, "ERROR: request too long"};
    if (request.method() != QHttpServerRequest::Method::Get) return {400, "ERROR: bad request"};
    const QString path = request.url().path();
    if (path == QLatin1String("/t20.txt")) {
        std::vector<TTop20Entry> entries;
        if (!store_.Load(entries)) return Unavailable("ERROR: the list could not be read");
        return {200, QByteArray::fromStdString(ListFile(entries))};
    }
    if (path == QLatin1String("/t.php"))
        return Post(request.url().query(QUrl::FullyEncoded).toStdString());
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
