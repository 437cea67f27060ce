#pragma once
// The list server's HTTP side: GET /t20.txt gives the list file, GET /t.php?... takes a post
// and answers "OKOK" or an error text. Each connection sends one request of at most 8 KiB
// within 5 seconds and is closed after the answer.
#include <QHostAddress>
#include <QTcpServer>
#include <utility>

#include "listd/list_store.h"

class QTcpSocket;

namespace dv {

class ListHttpServer {
  public:
    explicit ListHttpServer(ListStore& store);

    // Starts listening; port 0 lets the system choose. False with a reason when it cannot.
    bool Listen(const QHostAddress& address, quint16 port, QString& error);
    quint16 Port() const { return server_.serverPort(); }

    // The status and body for a request head (exposed for tests).
    std::pair<int, QByteArray> Answer(const QByteArray& head);

  private:
    void Accept();
    void Read(QTcpSocket* socket);
    QByteArray Post(const std::string& query);

    ListStore& store_;
    QTcpServer server_;
    int open_ = 0;
};

} // namespace dv
