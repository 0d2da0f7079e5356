/*
 * Edits, lays out and paints one line of text with a caret and a selection. Touch and key handlers
 * move two character boundaries, anchor and movingEnd, and keep selectionLength equal to movingEnd
 * less anchor. Edits go through SetText, which rebuilds layout and calls onChange. Hit testing,
 * caret placement and painting read that layout by character index, so it has to match text when
 * they run. Update adjusts scroll, which glyphs, selection and caret share.
 */
#include "gui/TextBox.h"

#include "flow/Game.h"
#include "framework/core/CharClassTable.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/media/Font.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "gui/FramePiece.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

enum Key : int32_t {
    kBackspace = 8,
    kShift = 16,
    kControl = 17,
    kEnd = 35,
    kHome = 36,
    kLeft = 37,
    kRight = 39,
    kDelete = 46,
};

bool HasClass(char16_t c, uint8_t bits)
{
    return (CharClassTable::Lookup(c).classBits & bits) != 0;
}

bool IsWordChar(char16_t c)
{
    return HasClass(c, CharClassTable::Letter | CharClassTable::Digit);
}

bool IsSpace(char16_t c)
{
    return HasClass(c, CharClassTable::Space);
}

bool KeyHeld(int32_t key)
{
    return gKeyStates[key] != 0;
}

// ASCII letters and digits (as the table also sees them) and '_'; a space
// only after something.
bool Accepts(int32_t code, const WString& text)
{
    const bool ascii = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                       (code >= 'a' && code <= 'z');
    if (ascii) {
        return IsWordChar(static_cast<char16_t>(code));
    }
    return code == '_' || (code == ' ' && !text.IsEmpty());
}

} // namespace

TextBox::TextBox()
{
    takesFocus = true;
    acceptsTouch = true;
    blinkTime = 0.0f;
    scroll = 0;
    maxLength = 12;
    selectionLength = 0;
    movingEnd = 0;
    anchor = 0;
    // Gives layout an object at once: GetCaretX and the drawing methods dereference it even for
    // empty text.
    SetText(WString());
    corner = NewAnimation("data\\images\\gui\\textbox\\text_box_corner");
    border = NewAnimation("data\\images\\gui\\textbox\\text_box_border");
    background = NewAnimation("data\\images\\gui\\textbox\\text_box_background");
}

// anchor and movingEnd are not clamped here, so a caller that shortens the text has to move them
// itself. The editing methods change text in place and pass it back in, for the new layout and the
// onChange call.
void TextBox::SetText(const WString& newText)
{
    text = newText;
    layout = HandleOf<FormattedText>(NewFormattedText(text, MainFont(), -1, false));
    onChange.Invoke(Handle(ownIndex));
}

// Changes only text and the boundaries; layout is out of date until SetText runs, as EditKey does
// right after.
void TextBox::DeleteSelection()
{
    if (selectionLength == 0) {
        return;
    }
    text.Erase(anchor, selectionLength);
    // With anchor 5 and movingEnd 2 the length is -3 and the caret belongs at 2, the left end;
    // with a positive length anchor is already the left end.
    if (selectionLength < 0) {
        anchor = std::min(movingEnd, text.Length());
    }
    movingEnd = anchor;
    selectionLength = 0;
}

// Boundary i is the left edge of glyph i; from the glyph count upwards it is the right edge of the
// last glyph. Without glyphs it is scroll alone.
float TextBox::GetCaretX(int32_t i) const
{
    const int32_t count = layout->glyphs.Count();
    if (count == 0) {
        return static_cast<float>(scroll);
    }
    if (i < count) {
        return static_cast<float>(scroll + layout->glyphs.At(i).x);
    }
    const Glyph& last = layout->glyphs.At(count - 1);
    return static_cast<float>(scroll + last.x + last.w);
}

int32_t TextBox::CharIndexAt(float pointerX) const
{
    if (text.IsEmpty()) {
        return 0;
    }
    const float start =
        x + (w - static_cast<float>(layout->width)) / 2 + static_cast<float>(scroll);
    const float local = pointerX - start;
    const auto centre = [this](int32_t i) {
        const Glyph& glyph = layout->glyphs.At(i);
        return static_cast<float>(glyph.x) + static_cast<float>(glyph.w) / 2;
    };
    if (centre(0) > local) {
        return 0;
    }
    // Finds the last glyph whose centre lies left of the pointer. With glyphs 10 wide at 0, 10 and
    // 20, local 12 passes only the centre at 5 and gives boundary 1; 16 also passes 15 and gives
    // 2.
    int32_t passed = 0;
    for (int32_t i = 0; i < layout->glyphs.Count() && centre(i) < local; ++i) {
        passed = i;
    }
    return passed + 1;
}

// Stops at the first letter or digit after a space: in "ab cd", 0 gives 3, and 3 gives 5, the
// length, as no word follows.
int32_t TextBox::NextWordStart(int32_t i) const
{
    bool afterSpace = false;
    for (int32_t p = i; p < text.Length(); ++p) {
        if (IsSpace(text[p])) {
            afterSpace = true;
        } else if (afterSpace && IsWordChar(text[p])) {
            return p;
        }
    }
    return text.Length();
}

// Looks at the character left of p and stops at the space before a word: in "ab cd", 5 gives 3,
// and 3 skips that space and gives 0.
int32_t TextBox::PrevWordStart(int32_t i) const
{
    bool inWord = false;
    for (int32_t p = i; p >= 1; --p) {
        const char16_t c = text[p - 1];
        if (IsSpace(c)) {
            if (inWord) {
                return p;
            }
        } else if (IsWordChar(c) || p == text.Length()) {
            // Punctuation at the very end counts as a word of its own.
            inWord = true;
        }
    }
    return 0;
}

void TextBox::OnTouchDown(const FloatPoint& point, int32_t)
{
    anchor = CharIndexAt(point.x);
    movingEnd = anchor;
    selectionLength = 0;
    blinkTime = 0.0f;
}

void TextBox::OnTouchMove(const FloatPoint& point, int32_t)
{
    movingEnd = CharIndexAt(point.x);
    selectionLength = movingEnd - anchor;
}

void TextBox::OnDoubleTap(const FloatPoint&)
{
    movingEnd = NextWordStart(movingEnd);
    anchor = PrevWordStart(anchor);
    // NextWordStart lands past the space, so one step back leaves that space out: in "ab cd" with
    // both boundaries at 1, movingEnd becomes 3, then 2, and "ab" is selected.
    if (movingEnd != text.Length()) {
        --movingEnd;
    }
    selectionLength = movingEnd - anchor;
}

void TextBox::OnChar(int32_t code, int32_t)
{
    if (code == kBackspace || !Accepts(code, text)) {
        return;
    }
    DeleteSelection();
    // Tested after the selection has gone, so a full box still takes a character typed over
    // selected ones.
    if (text.Length() >= maxLength) {
        return;
    }
    text.InsertAt(anchor, static_cast<char16_t>(code));
    ++anchor;
    movingEnd = anchor;
    SetText(text);
    blinkTime = 0.0f;
}

void TextBox::OnKeyDown(int32_t key, int32_t flags)
{
    // EditKey claims both of its keys even when the text is empty, so the blink restarts then too.
    if (EditKey(key) || MoveKey(key)) {
        blinkTime = 0.0f;
    }
    keyDelegate.Invoke(key, flags);
}

bool TextBox::EditKey(int32_t key)
{
    if (key != kBackspace && key != kDelete) {
        return false;
    }
    if (text.IsEmpty()) {
        return true;
    }
    if (selectionLength != 0) {
        DeleteSelection();
        SetText(text);
    } else if (key == kBackspace) {
        if (anchor > 0) {
            text.Erase(anchor - 1, 1);
            --anchor;
            movingEnd = anchor;
        }
        // Also when nothing went: the change delegate hears of it.
        SetText(text);
    } else if (anchor < text.Length()) {
        text.Erase(anchor, 1);
        SetText(text);
    }
    return true;
}

bool TextBox::MoveKey(int32_t key)
{
    const bool word = KeyHeld(kControl);
    switch (key) {
    case kHome:
        movingEnd = 0;
        break;
    case kEnd:
        movingEnd = text.Length();
        break;
    case kLeft:
        movingEnd = std::max(word ? PrevWordStart(movingEnd) : movingEnd - 1, 0);
        break;
    case kRight:
        movingEnd = std::min(word ? NextWordStart(movingEnd) : movingEnd + 1, text.Length());
        break;
    default:
        return false;
    }
    // With anchor 2 and movingEnd 5, Left gives 4: with Shift the selection is now 2 long, without
    // it anchor joins at 4 and nothing stays selected.
    selectionLength = movingEnd - anchor;
    if (!KeyHeld(kShift)) {
        anchor = movingEnd;
        selectionLength = 0;
    }
    return true;
}

void TextBox::Update(float dt)
{
    blinkTime += dt;
    float caret = GetCaretX(movingEnd);
    if (caret < 0.0f) {
        scroll = 0;
        // Read again because the first value held the old scroll, and the next test must see the
        // new one.
        caret = GetCaretX(movingEnd);
    }
    if (caret > w) {
        // Takes scroll out of caret, then picks the scroll that puts it at w: w 100, scroll 0 and
        // caret 130 give -30.
        scroll = static_cast<int32_t>(w - (caret - static_cast<float>(scroll)));
    }
}

void TextBox::Draw(Renderer* renderer)
{
    const std::array<FramePiece, 9> frame =
        ControlFramePieces({x, y, w, h}, corner.Get(), border.Get(), background.Get());
    DrawFramePieces(renderer, frame.data(), 9, Color::White);
    DrawText(renderer);
    if (gGame->focus.Index() == ownIndex) {
        DrawCaret(renderer);
    }
}

FloatPoint TextBox::TextOffset() const
{
    return {Snap((w - static_cast<float>(layout->width)) / 2),
            Snap((h - static_cast<float>(layout->height)) / 2)};
}

void TextBox::DrawText(Renderer* renderer) const
{
    const float textHeight = static_cast<float>(layout->height);
    const auto [tx, ty] = TextOffset();
    const int32_t first = std::min(anchor, movingEnd);
    const int32_t last = std::max(anchor, movingEnd);
    if (selectionLength != 0) {
        const float left = std::max(x, x + tx + GetCaretX(first));
        const float right = std::min(x + w, x + tx + GetCaretX(last));
        const float top = std::max(y, y + ty);
        const float bottom = std::min(y + h, y + ty + textHeight);
        if (right > left && bottom > top) {
            renderer->DrawImageAt(ResourceRef<Image>(), {left, top, right - left, bottom - top},
                                  Color::Black);
        }
    }
    const int32_t px = static_cast<int32_t>(tx) + static_cast<int32_t>(x) + scroll;
    const int32_t py = static_cast<int32_t>(y) + static_cast<int32_t>(ty);
    for (int32_t i = 0; i < layout->glyphs.Count(); ++i) {
        const Glyph& glyph = layout->glyphs.At(i);
        const float left = static_cast<float>(scroll + glyph.x) + tx;
        // Skips glyphs wholly outside the box; one that straddles an edge is still drawn.
        if (left + static_cast<float>(glyph.w) < 0.0f || left > w) {
            continue;
        }
        const bool selected = selectionLength != 0 && i >= first && i < last;
        renderer->DrawGlyphAtPixel(layout, i, px, py, selected ? Color::White : Color::Black);
    }
}

void TextBox::DrawCaret(Renderer* renderer) const
{
    const auto [tx, ty] = TextOffset();
    // Fully shown when the caret has just moved, blinking every 2 pi / 5 s.
    const float shown = (Math::Sin(5.0f * blinkTime + Math::HalfPi) + 1.0f) * 0.5f;
    // Starts one point left of the boundary and is 2 wide, so the caret straddles it.
    renderer->DrawImageAt(ResourceRef<Image>(),
                          {x + GetCaretX(movingEnd) - 1 + tx, y + ty, 2.0f,
                           static_cast<float>(MainFont()->lineHeight)},
                          Color::Black.WithAlpha(shown));
}

} // namespace Game
