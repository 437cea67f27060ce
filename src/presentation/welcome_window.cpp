#include "presentation/welcome_window.h"

#include <QLinearGradient>
#include <QPainter>

WelcomeWindow::WelcomeWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Dorvanta"));
    setFixedSize(1024, 768);
}

void WelcomeWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x3b, 0x23, 0x12));
    g.setColorAt(1, QColor(0x12, 0x0a, 0x05));
    p.fillRect(rect(), g);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(72);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xe8, 0xc8, 0x7a));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Dorvanta"));
}
