// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/checker_drag.h"

#include "engine/side_rules.h"

namespace dv {

bool CheckerDrag::Lift(int point) {
    const TMainBoard& b = *scene_.Model().Board;
    const int count = point == 0                      ? b.PlayerBar
                      : Holds(b, Side::Player, point) ? b.PointCount[point]
                                                      : 0;
    const int k = count > 0 ? scene_.FindSprite(PlayerSide, point, count) : -1;
    if (k < 0) return false;
    scene_.RaiseSprite(FirstCheckerLayer + k);
    lifted_ = true;
    return true;
}

void CheckerDrag::Follow(QPoint at) {
    if (!lifted_) return;
    LayeredImage& s = scene_.Surface();
    const QRectF r = s.Rect(LastCheckerLayer);
    s.SetRect(LastCheckerLayer,
              QRectF(QPointF(at) - QPointF(r.width() / 2, r.height() / 2), r.size()));
    s.SetAlpha(LastCheckerLayer, 255);
    s.RepaintNow();
}

QRectF CheckerDrag::Place() const {
    return scene_.Surface().Rect(LastCheckerLayer);
}

void CheckerDrag::PutBack() {
    if (!lifted_) return;
    lifted_ = false;
    LayeredImage& s = scene_.Surface();
    s.BeginUpdate();
    scene_.PlaceAllFromModel();
    scene_.SetCheckerAlpha(255);
    s.EndUpdate();
    s.RepaintNow();
}

} // namespace dv
