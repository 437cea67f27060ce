#pragma once
// A TCP server that keeps one client address from crowding out the others: each address may
// hold a few connections at once (more are closed at accept), and every connection is dropped
// when it has not been answered and closed within a short request time. Idle connections cost
// no more than a socket, so the server keeps serving everyone else meanwhile.
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>

namespace dv {

struct ConnectionLimits {
    int PerAddress = 8;
    int Total = 512;
    int RequestTimeoutMs = 3000;
};

class GuardedTcpServer : public QTcpServer {
  public:
    explicit GuardedTcpServer(ConnectionLimits limits = {}, QObject* parent = nullptr)
        : QTcpServer(parent), limits_(limits) {}

  protected:
    void incomingConnection(qintptr handle) override;

  private:
    void Closed(const QHostAddress& peer);

    ConnectionLimits limits_;
    QHash<QHostAddress, int> open_;
    int total_ = 0;
};

} // namespace dv
