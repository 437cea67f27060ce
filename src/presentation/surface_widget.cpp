// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/area_scale.h"

namespace dv {

SurfaceWidget::SurfaceWidget(LayeredImage& surface, QSize shown, QWidget* parent)
    : QWidget(parent), surface_(surface), shown_(shown) {
    Rescale();
    setMouseTracking(true);
    // Not opaque: plates, the title bar and the farewell picture have transparent parts, where
    // the window's background shows through.
    surface_.OnChanged = [this](const QRect& area, bool now) {
        const QRect changed = ToWindow(area).adjusted(-1, -1, 1, 1);
        if (now)
            repaint(changed);
        else
            update(changed);
    };
}

void SurfaceWidget::Rescale() {
    setFixedSize(ToWindow(shown_));
    surface_.SetDevicePixelRatio(SurfaceDensity(this));
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QImage& surface = surface_.Surface();
    // Window pixels to surface pixels: the surface has as many device pixels per area pixel as
    // the screen has per window pixel times the area scale.
    const double toSurface = surface.devicePixelRatio() / AreaScale();
    const QRectF whole(0, 0, surface.width() / toSurface, surface.height() / toSurface);
    const QRectF r = QRectF(event->rect()).intersected(whole);
    const QRectF source(r.topLeft() * toSurface, r.size() * toSurface);
    p.drawImage(r, surface, source);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), ToArea(event->position()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), ToArea(event->position()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    emit moved(ToArea(event->position()));
}

} // namespace dv
