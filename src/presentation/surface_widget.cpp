#include "presentation/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace dv {

SurfaceWidget::SurfaceWidget(LayeredImage& surface, QSize shown, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    setFixedSize(shown);
    setMouseTracking(true);
    // Not opaque: plates, the title bar and the farewell picture have transparent parts, where
    // the window's background shows through.
    surface_.OnChanged = [this](const QRect& area, bool now) {
        if (now)
            repaint(area);
        else
            update(area);
    };
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), surface_.Surface(), r);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->position().toPoint());
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), event->position().toPoint());
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint());
}

} // namespace dv
