// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board surface's layers and what stands on them: the 30 checker sprites with their records
// (`SpriteTable`), the bar and the trays, the doubling cube, the slot markers and the count
// badges. The sprites follow the board model: after every placing operation the sprites on a
// point number exactly its count, of its owner, at stack positions 1..count, and likewise for
// the bars and the trays.
#include <cstdint>

#include "ports/scene_model.h"
#include "presentation/board_geometry.h"
#include "presentation/layered_image.h"
#include "presentation/picture_list.h"

namespace dv {

// Layer indexes of the board surface (0 lowest).
constexpr int ComputerDiceLayer = 0; // 0 and 1
constexpr int PlayerDiceLayer = 2;   // 2 and 3
constexpr int CubeLayer = 4;
constexpr int FirstMarkerLayer = 5; // 5..28 slots 1..24, 29 the bear-off marker
constexpr int FirstBadgeLayer = 30; // 30..33 in the order of CountBadge
constexpr int FirstCheckerLayer = 34;
constexpr int LastCheckerLayer = 63;
constexpr int RefusalLayer = 64; // the sign of a refusal, above the checkers
constexpr int NoticeLayer = 65;  // the line of an event on the board (BoardNotice)
constexpr int CheckerSprites = 30;
constexpr int OffPoint = 25; // a sprite's Point when borne off; 0 is the bar

struct TCheckerSprite {
    uint8_t Side = 0;
    uint8_t Point = 0; // 0 bar, 1..24 model point, 25 borne off
    uint8_t Stack = 0; // stack position, bar or tray number; 0 = free
};

class BoardScene {
  public:
    BoardScene(LayeredImage& surface, PictureList& pictures);

    // Start-up: the 64 layers in their order.
    void BuildLayers();
    void Bind(const SceneModel& model);
    const SceneModel& Model() const { return model_; }
    LayeredImage& Surface() { return surface_; }
    PictureList& Pictures() { return pictures_; }
    bool Flat() const { return model_.Flat(); }
    const TDisplayOrder& Order() const { return order_; }
    int SlotOf(int point) const { return order_[point]; }

    // The board type's background, resampling and cube picture; the display order.
    void ApplyBoardType();
    void FillDisplayOrder();

    // --- Sprites -------------------------------------------------------------------------
    TCheckerSprite SpriteTable[CheckerSprites];
    // Brings a checker layer to the top of the checkers; its record moves to the end.
    void RaiseSprite(int layer);
    // Record index of a sprite, or -1: the first free one of a side, or the one at a place.
    int FirstFreeSprite(uint8_t side) const;
    int FindSprite(uint8_t side, int point, int stack) const;
    int FindSpriteAt(int point, int stack) const; // either side
    // Every sprite free and out of sight (first 15 the Player's, last 15 the Computer's).
    void ResetSprites();
    // Places every checker of the model: points 1..24, the bars, the trays.
    void PlaceAllFromModel();
    void SetCheckerAlpha(int alpha);
    // The invariant between sprites and model: on every point, bar and tray the placed sprites
    // number the model's count, are of the owner's side and hold stack numbers 1..count.
    bool SpritesMatchModel() const;

    // Takes the first free sprite of `side`, raises it and puts it on slot at stack position
    // `stack`; false when the side has no free sprite.
    bool DealChecker(int slot, uint8_t side, int stack);
    // The topmost checker at its record's stack position on slot, with the board checker picture,
    // then the stacking order of the bottom row restored.
    void PlaceCheckerSprite(int slot, uint8_t side, bool visible);
    bool PutCheckerOnBar(uint8_t side, int number);
    void PlaceOnBar(uint8_t side, int number); // the topmost checker at bar number `number`
    bool PutCheckerOff(uint8_t side, int number);
    // The topmost checker as tray piece `number` of side c. [p019]
    void SetTopTrayChecker(uint8_t c, int number);
    QRectF CheckerRect(int slot, int stack) const;

    // --- Cube ----------------------------------------------------------------------------
    // The cube picture for the model's value, visible while the doubling cube is on, at `top`.
    void SetCubeAt(int top);
    BoardRect CubeRect() const { return cubeRect_; }
    bool CubeAt(int x, int y) const;

    // --- Badges and markers --------------------------------------------------------------
    void DrawCountBadges();
    // Redraws the markers when the marks or the Bar display differ from the last drawing, or
    // when forced; returns whether it drew.
    bool DrawPointMarkers(bool always);
    // The text each marker shows in the "numbers" Bar display (index 0..23 slots, 24 the tray).
    QString MarkerTexts[25];

  private:
    int TopChecker() const { return LastCheckerLayer; }
    void RestackBottomRow(int point, uint8_t side, int s);

    LayeredImage& surface_;
    PictureList& pictures_;
    SceneModel model_;
    TDisplayOrder order_;
    BoardRect cubeRect_;
    bool markersDrawn_ = false;
    uint8_t lastMarks_[25] = {};
    uint8_t lastBarDisplay_ = 0;
};

} // namespace dv
