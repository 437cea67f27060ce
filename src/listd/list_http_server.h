#pragma once
// The list server's HTTP side: GET /t20.txt gives the list file, GET /t.php?... takes a post
// and answers "OKOK" or an error text. Each connection sends one request of at most 8 KiB and
// is closed after the answer; GuardedTcpServer bounds the connections per client address and
// their time. A database that cannot be read or written answers 503
// with an error text, never a list it did not read.
#include <QHostAddress>
#include <utility>

#include "listd/guarded_tcp_server.h"
#include "listd/list_store.h"

class QTcpSocket;

namespace dv {

class ListHttpServer {
  public:
    explicit ListHttpServer(ListDatabase& database);

    // Starts listening; port 0 lets the system choose. False with a reason when it cannot.
    bool Listen(const QHostAddress& address, quint16 port, QString& error);
    quint16 Port() const { return server_.serverPort(); }

    // The status and body for a request head (exposed for tests).
    std::pair<int, QByteArray> Answer(const QByteArray& head);

  private:
    void Accept();
    void Read(QTcpSocket* socket);
    std::pair<int, QByteArray> Post(const std::string& query);
    // A 503 answer for a database that failed; the reason goes to the log.
    std::pair<int, QByteArray> Unavailable(const QByteArray& body);

    ListDatabase& database_;
    ListStore store_;
    GuardedTcpServer server_;
};

} // namespace dv
