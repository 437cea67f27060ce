#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace dv {

void OpenWebAddress(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void Beep() { QApplication::beep(); }

}  // namespace dv
