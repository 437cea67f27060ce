#include "presentation/layered_image.h"

#include <QPainter>
#include <algorithm>

namespace dv {

QImage KeyedOut(const QImage& picture, QRgb key) {
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    key |= 0xFF000000u;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = (line[x] | 0xFF000000u) == key ? 0u : (line[x] | 0xFF000000u);
    }
    return img;
}

LayeredImage::LayeredImage(QSize size)
    : background_(size, QImage::Format_ARGB32_Premultiplied),
      surface_(size, QImage::Format_ARGB32_Premultiplied) {
    background_.fill(Qt::transparent);
    dirty_ = QRegion(surface_.rect());
}

void LayeredImage::SetBackground(const QImage& picture) {
    background_ = QImage(surface_.size(), QImage::Format_ARGB32_Premultiplied);
    background_.fill(Qt::transparent);
    if (!picture.isNull()) {
        QPainter p(&background_);
        p.drawImage(0, 0, picture);
    }
    Touch(surface_.rect());
}

int LayeredImage::AddLayer() {
    layers_.emplace_back();
    return LayerCount() - 1;
}

void LayeredImage::RemoveLayer(int index) {
    Touch(layers_[index].Rect);
    layers_.erase(layers_.begin() + index);
}

void LayeredImage::MoveLayer(int from, int to) {
    if (from == to) return;
    // Rotating the range keeps every other layer in its order.
    if (from < to)
        std::rotate(layers_.begin() + from, layers_.begin() + from + 1, layers_.begin() + to + 1);
    else
        std::rotate(layers_.begin() + to, layers_.begin() + from, layers_.begin() + from + 1);
    Touch(layers_[to].Rect);
}

void LayeredImage::SetPicture(int index, const QImage& picture) {
    Layer& l = layers_[index];
    l.Source = picture;
    Prepare(l);
    Touch(l.Rect);
}

void LayeredImage::SetRect(int index, const QRectF& rect) {
    Layer& l = layers_[index];
    if (l.Rect == rect) return;
    Touch(l.Rect);
    l.Rect = rect;
    Touch(rect);
}

void LayeredImage::SetAlpha(int index, int alpha) {
    Layer& l = layers_[index];
    alpha = std::clamp(alpha, 0, 255);
    if (l.Alpha == alpha) return;
    l.Alpha = alpha;
    Touch(l.Rect);
}

void LayeredImage::SetMirror(int index, bool mirror) {
    Layer& l = layers_[index];
    if (l.Mirrored == mirror) return;
    l.Mirrored = mirror;
    Prepare(l);
    Touch(l.Rect);
}

void LayeredImage::SetResampling(int index, Resampling resampling) {
    Layer& l = layers_[index];
    if (l.Sampling == resampling) return;
    l.Sampling = resampling;
    Touch(l.Rect);
}

void LayeredImage::SetTransparentKey(int index, std::optional<QRgb> key) {
    Layer& l = layers_[index];
    if (l.Key == key) return;
    l.Key = key;
    Prepare(l);
    Touch(l.Rect);
}

void LayeredImage::Prepare(Layer& l) {
    if (l.Source.isNull()) {
        l.Prepared = QImage();
        return;
    }
    if (!l.Key && !l.Mirrored) {
        l.Prepared = l.Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return;
    }
    QImage img = l.Key ? KeyedOut(l.Source, *l.Key) : l.Source;
    if (l.Mirrored) img = img.mirrored(true, false);
    l.Prepared = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void LayeredImage::Touch(const QRectF& rect) {
    if (!rect.isEmpty()) dirty_ += rect.toAlignedRect().intersected(surface_.rect());
    Changed();
}

void LayeredImage::Changed() {
    if (updating_ == 0 && OnChanged && !dirty_.isEmpty()) OnChanged(dirty_.boundingRect(), false);
}

void LayeredImage::EndUpdate() {
    if (updating_ > 0) --updating_;
    Changed();
}

void LayeredImage::RepaintNow() {
    ++repaints_;
    const QRect area = dirty_.boundingRect();
    Compose();
    if (OnChanged && !area.isEmpty()) OnChanged(area, true);
}

const QImage& LayeredImage::Surface() {
    Compose();
    return surface_;
}

void LayeredImage::Compose() {
    if (dirty_.isEmpty()) return;
    QPainter p(&surface_);
    p.setClipRegion(dirty_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, background_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Layer& l : layers_) {
        if (l.Alpha == 0 || l.Prepared.isNull() || l.Rect.isEmpty()) continue;
        if (!dirty_.intersects(l.Rect.toAlignedRect())) continue;
        p.setOpacity(l.Alpha / 255.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform, l.Sampling == Resampling::Linear);
        p.drawImage(l.Rect, l.Prepared, QRectF(l.Prepared.rect()));
    }
    dirty_ = QRegion();
}

} // namespace dv
