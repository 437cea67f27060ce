#pragma once
// The list server's HTTP side, on Qt's HTTP server: GET /t20.txt gives the list file, GET
// /t.php?... takes a post and answers "OKOK" or an error text. Each connection carries one
// request and is closed after the answer; GuardedTcpServer bounds the connections per client
// address and their time. A database that cannot be read or written answers 503 with an error
// text, never a list it did not read.
#include <QAbstractHttpServer>
#include <QHostAddress>
#include <utility>

#include "listd/guarded_tcp_server.h"
#include "listd/list_store.h"

namespace dv {

class ListHttpServer : public QAbstractHttpServer {
  public:
    explicit ListHttpServer(ListDatabase& database, ConnectionLimits limits = {});

    // Starts listening; port 0 lets the system choose. False with a reason when it cannot.
    bool Listen(const QHostAddress& address, quint16 port, QString& error);
    quint16 Port() const { return port_; }

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    std::pair<int, QByteArray> Answer(const QHttpServerRequest& request);
    std::pair<int, QByteArray> Post(const std::string& query);
    // A 503 answer for a database that failed; the reason goes to the log.
    std::pair<int, QByteArray> Unavailable(const QByteArray& body);
    void Reply(const QHttpServerRequest& request, QTcpSocket* socket,
               const std::pair<int, QByteArray>& answer);

    ListDatabase& database_;
    ListStore store_;
    ConnectionLimits limits_;
    quint16 port_ = 0;
};

} // namespace dv
