#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "gui/FramePiece.h"
#include "hud/ShopInfoWindow.h"
#include "objects/Animation.h"

#include <array>

namespace Game {

// The help bubble of the shop item under the pointer, its arrow below the
// bottom edge pointing at the item.
class ShopItemDescriptionWindow : public ShopInfoWindow {
public:
    explicit ShopItemDescriptionWindow(const WString& description);

    void Draw(Renderer* renderer) override;
    // The bubble's pieces in drawing order; the right border, the bottom
    // border and the arrow lie just outside the rectangle.
    std::array<FramePiece, 13> BubblePieces() const;

    HandleOf<Animation> arrowImage;
    HandleOf<Animation> backgroundImage;
    HandleOf<Animation> borderImage;
    HandleOf<Animation> cornerImage;
    // A FormattedText.
    Handle text;
};

} // namespace Game
