// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/panel_place.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dv {

namespace {

constexpr int kStep = 8; // the places tried lie this many pixels apart, and at the far edges

// The offsets 0, kStep, 2 kStep ... up to `room`, and `room` itself.
std::vector<int> Offsets(int room) {
    std::vector<int> offsets;
    for (int at = 0; at < room; at += kStep)
        offsets.push_back(at);
    offsets.push_back(std::max(room, 0));
    return offsets;
}

int64_t HiddenCost(const QRect& panel, const std::vector<SightPart>& parts) {
    int64_t cost = 0;
    for (const SightPart& part : parts) {
        const QRect hidden = panel & part.Rect;
        if (!hidden.isEmpty())
            cost += int64_t(hidden.width()) * hidden.height() * static_cast<int>(part.Cost);
    }
    return cost;
}

} // namespace

QPoint LeastHidingPlace(QSize window, QSize panel, const std::vector<SightPart>& parts,
                        QPoint near) {
    QPoint best(0, 0);
    int64_t bestCost = std::numeric_limits<int64_t>::max();
    int64_t bestDistance = 0;
    for (const int y : Offsets(window.height() - panel.height()))
        for (const int x : Offsets(window.width() - panel.width())) {
            const int64_t cost = HiddenCost(QRect(QPoint(x, y), panel), parts);
            const int64_t dx = x - near.x(), dy = y - near.y();
            const int64_t distance = dx * dx + dy * dy;
            if (cost < bestCost || (cost == bestCost && distance < bestDistance)) {
                best = QPoint(x, y);
                bestCost = cost;
                bestDistance = distance;
            }
        }
    return best;
}

} // namespace dv
