#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/render/Tween.h"
#include "gui/Button.h"
#include "gui/FramePiece.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <array>
#include <cstdint>

namespace Game {

class TextInfo;

// The small framed panel shown next to a thing on the screen: rows of text or
// icon items (TextInfo records) at positions their owner chooses, optional
// controls stacked under them and an optional close button. Layout sizes the
// panel around its content above (or below) an anchor, keeps it on the
// screen and glides it to each new place; the panel pops in and out at 20 per
// second and can hide itself after a lifetime. Drawn in screen coordinates.
class PopUpWindow : public GameObject {
public:
    static constexpr float kForever = -99.0f;

    explicit PopUpWindow(float lifetime = kForever, bool withCloseButton = false);

    void Init(float lifetime, bool withCloseButton);
    // Measures the visible items and the controls, places the panel centred
    // over the anchor's hot spot, the controls under the items and the close
    // button in the top-right corner.
    void Layout(Handle anchor, float dx, float dy);

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseMove(const FloatPoint& point) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // --- Rows of the map objects' pop-ups, each on a centre line.

    // The visible items side by side from x 0, each centred on the line (at
    // once for dt < 0 or while transparent, else gliding); hidden ones fade
    // out in place. 1 when an item of the row is visible, else 0.
    static int32_t PlaceRowItems(float centreY, float dt, Array<Handle>& row);
    // The visible items moved at once so that the row sits centred in the panel.
    static void CenterVisibleItems(const Handle& popUp, Array<Handle>& row);
    static void HideRowItems(Array<Handle>& row);
    // The height of the first row's first item + 1; halfLine its half, snapped.
    float LineStep(float& halfLine) const;
    // Layout against the anchor; for dt < 0 (just made) the glides ended and
    // one short update, so that the panel shows at once; then the first rows
    // centred.
    void FinishRows(Handle anchor, float dx, float dy, int32_t rowCount, float dt);
    // The amount text at index with its icon before it: shown for 1 or more,
    // else the text "0" and both hidden.
    static void SetRowAmount(Array<Handle>& row, int32_t index, int32_t amount);

    // The frame in drawing order for the current rectangle.
    std::array<FramePiece, 9> FramePieces() const;

    HandleOf<Animation> cornerTop;
    HandleOf<Animation> cornerBot;
    HandleOf<Animation> borderTop;
    HandleOf<Animation> borderBot;
    HandleOf<Animation> side;
    HandleOf<Animation> background;
    HandleOf<Animation> shadowBackground;
    HandleOf<Animation> shadowCorner;
    HandleOf<Animation> shadowFrame;
    HandleOf<Button> closeButton;
    // Rows of TextInfo items, in the item coordinates of the content.
    Array<Array<Handle>> rows;
    // Further objects shown under the items; not on the screen themselves.
    Array<Handle> controls;
    Handle pressed;
    Tween xTween;
    Tween yTween;
    Tween wTween;
    Tween hTween;
    // Fades out and then clears open as well.
    bool closing = false;
    bool open = false;
    float fade = 0.0f;
    float lifetime = kForever;
    int32_t padX = 15;
    int32_t padY = 5;

private:
    struct Box {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    // The box of every item that shows or still fades, and the origin.
    Box ContentBox() const;
    void PlaceControls(float left, float top, float width, float runningY);
    void UpdateItem(TextInfo& item, float dt);
    void DrawItem(Renderer* renderer, const TextInfo& item, Color frameColour) const;
    float CloseHeight() const;
    // Items live behind handles: a const window still hands them out to change.
    template <class Visit> void ForEachItem(Visit visit) const;
};

} // namespace Game
