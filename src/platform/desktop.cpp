#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace dv {

bool OpenWebAddress(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

void OpenWebAddressOrShow(QWidget* parent, const QString& url,
                          const std::function<bool(const QString&)>& open) {
    if (open(url)) return;
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Dorvanta"),
                                QStringLiteral("No web browser could be started. Open this address "
                                               "by hand:\n\n%1")
                                    .arg(url),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("web-address"));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void BringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

void Beep() {
    QApplication::beep();
}

} // namespace dv
