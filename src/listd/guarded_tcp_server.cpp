/*
 * Admits or drops each accepted connection by two counts, per address and overall, which rise here
 * and fall once the socket object is destroyed.
 */
#include "listd/guarded_tcp_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace dv {

void GuardedTcpServer::incomingConnection(qintptr handle) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    // value() gives 0 for an unknown address without adding it.
    if (total_ >= limits_.Total || open_.value(peer) >= limits_.PerAddress) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++open_[peer];
    ++total_;
    connect(socket, &QObject::destroyed, this, [this, peer] { Closed(peer); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is the timer's context, so destroying it earlier cancels the timeout.
    QTimer::singleShot(limits_.RequestTimeoutMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    addPendingConnection(socket);
}

void GuardedTcpServer::Closed(const QHostAddress& peer) {
    --total_;
    if (--open_[peer] <= 0) open_.remove(peer);
}

} // namespace dv
