#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "framework/render/FormattedText.h"
#include "gui/Control.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The one-line text input: letters, digits and '_' (a space once the text is
// not empty), 12 at most; a caret, a signed selection from the anchor to the
// moving end, word jumps, double-tap word selection and horizontal scrolling
// inside a nine-piece frame. Every key it gets also goes to keyDelegate.
class TextBox : public Control {
public:
    TextBox();

    WString GetText() const { return text; }
    // A new layout, then the change delegate; the selection stays.
    void SetText(const WString& newText);
    void DeleteSelection();
    // The text's left edge plus scroll at boundary i (relative to the text).
    float GetCaretX(int32_t i) const;
    // The boundary nearest to a pointer x in the parent's space.
    int32_t CharIndexAt(float pointerX) const;
    int32_t NextWordStart(int32_t i) const;
    int32_t PrevWordStart(int32_t i) const;

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint& point) override;
    void OnChar(int32_t code, int32_t flags) override;
    void OnKeyDown(int32_t key, int32_t flags) override;
    // Keeps the moving end in view.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    int32_t maxLength = 12;
    // With the box's handle after every SetText.
    Delegate onChange;
    HandleOf<FormattedText> layout;
    float blinkTime = 0.0f;
    int32_t anchor = 0;
    int32_t scroll = 0;
    // Moving end less anchor: negative when the moving end lies left.
    int32_t selectionLength = 0;
    int32_t movingEnd = 0;
    WString text;
    HandleOf<Animation> corner;
    HandleOf<Animation> border;
    HandleOf<Animation> background;

private:
    // Backspace (before the anchor) or Delete (at it); true when the text
    // had something to edit.
    bool EditKey(int32_t key);
    // Home, End, Left and Right move the moving end; true for those keys.
    bool MoveKey(int32_t key);
    // Where the text starts inside the box: centred, in whole points.
    FloatPoint TextOffset() const;
    void DrawText(Renderer* renderer) const;
    void DrawCaret(Renderer* renderer) const;
};

} // namespace Game
