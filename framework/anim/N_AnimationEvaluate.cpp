/*
 * Computes what a node looks like at one time. Update takes a base matrix from the parent or from
 * its arguments, evaluates the tracks on top of it and stores the results that Draw uses.
 * EvaluateTrack and EvaluateColour both find the surrounding keys with PickKeys and let the later
 * key's filter shape the way between them. A parent has to be updated before its children, because
 * they read its transform, rotation, alpha and incoming scale.
 */
#include "framework/anim/N_Animation.h"

#include "engine/graphics/Sprites.h"
#include "framework/render/FloatToInt.h"
#include "framework/render/Math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSameTime = 0.00001f;

using KeyList = std::vector<std::unique_ptr<N_Key>>;

// The keys around t: the same key before the first, at an exact time and
// after the last; else the neighbours on either side.
void PickKeys(const KeyList& keys, float t, const N_Key*& a, const N_Key*& b)
{
    // The list must not be empty, which both callers check, and must be in rising time order for
    // the search below.
    if (t < 0.0f || t < keys.front()->time) {
        a = b = keys.front().get();
        return;
    }
    // Finds the first key at or after t. With keys at 0, 1 and 2, t = 1.5 gives the keys at 1 and
    // 2, t = 1 gives the key at 1 twice, and t = 5 the last key twice.
    const auto at = std::lower_bound(keys.begin(), keys.end(), t,
                                     [](const auto& key, float time) { return key->time < time; });
    // Only a first key whose time is not a number lets the search stop at the
    // first key here: there is no key before it.
    if (at == keys.begin()) {
        a = b = keys.front().get();
    } else if (at == keys.end()) {
        a = b = keys.back().get();
    } else if ((*at)->time == t) {
        a = b = at->get();
    } else {
        a = std::prev(at)->get();
        b = at->get();
    }
}

uint32_t Byte(int32_t bytes, int index)
{
    return (uint32_t(bytes) >> (8 * index)) & 0xFF;
}

uint32_t Pack(uint32_t b0, uint32_t b1, uint32_t b2, uint32_t b3)
{
    return (b0 & 0xFF) | (b1 & 0xFF) << 8 | (b2 & 0xFF) << 16 | (b3 & 0xFF) << 24;
}

// trunc(c × alpha), held at 255 (and at 0 for an alpha that is no number).
uint32_t Scaled(uint32_t c, float alpha)
{
    return uint32_t(std::clamp(TruncateToInt(float(c) * alpha), 0, 255));
}

} // namespace

float N_Animation::EvaluateTrack(int track, float t) const
{
    const KeyList& keys = tracks[size_t(track)];
    if (keys.empty()) {
        return 0.0f;
    }
    const N_Key* a = nullptr;
    const N_Key* b = nullptr;
    PickKeys(keys, t, a, b);
    // Covers a single picked key and keeps the division below away from a gap of almost zero.
    if (a->time == b->time || std::fabs(b->time - a->time) <= kSameTime) {
        return a->value;
    }
    // With keys at 1 and 3, t = 1.5 gives s = 0.25; values 10 and 30 then give 15 in mode 0. Mode
    // 1 holds the earlier value until the next key is reached.
    const float s = (t - a->time) / (b->time - a->time);
    switch (b->filter.mode) {
    case 0:
        return a->value + (b->value - a->value) * s;
    case 1:
        return a->value;
    default:
        return b->filter.Ease(a->value, b->value, s);
    }
}

uint32_t N_Animation::EvaluateColour(float t) const
{
    const KeyList& keys = tracks[kColour];
    if (keys.empty()) {
        return 0;
    }
    const N_Key* a = nullptr;
    const N_Key* b = nullptr;
    PickKeys(keys, t, a, b);
    if (a->time == b->time) {
        return Pack(Byte(a->extra, 2), Byte(a->extra, 1), Byte(a->extra, 0), 0);
    }
    // Keys closer than kSameTime give the earlier key's share only, again without dividing by the
    // tiny gap.
    const float s =
        std::fabs(b->time - a->time) <= kSameTime ? 0.0f : (t - a->time) / (b->time - a->time);
    uint32_t bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const float from = float(Byte(a->extra, i));
        const float to = float(Byte(b->extra, i));
        switch (b->filter.mode) {
        case 0:
            bytes[i] = uint32_t(TruncateToInt(from + (to - from) * s));
            break;
        case 1:
            // Hands back the whole field, byte 3 included; Update masks that byte off before it
            // puts the alpha there.
            return uint32_t(a->extra);
        default:
            bytes[i] = uint32_t(TruncateToInt(b->filter.Ease(from, to, s)));
            break;
        }
    }
    return Pack(bytes[0], bytes[1], bytes[2], 0);
}

// With alpha 0.5, 0x00FF8040 becomes 0xFF20407F: 255, 128 and 64 shrink to 127, 64 and 32 and
// change ends.
uint32_t N_Animation::MultiplyColour(uint32_t colour, float alpha)
{
    const auto bytes = int32_t(colour);
    return Pack(Scaled(Byte(bytes, 2), alpha), Scaled(Byte(bytes, 1), alpha),
                Scaled(Byte(bytes, 0), alpha), 255);
}

void N_Animation::Update(float t, float x, float y, float inAlpha, float inScale, float inRotation)
{
    // The results of the last evaluation still stand for the same time. lastTime holds the wrapped
    // time, so a looping node past its length is evaluated again.
    if (std::fabs(lastTime - t) < kSameTime) {
        return;
    }
    if (loop != 0 && t > length && length > 0.0f) {
        // Takes off whole rounds: with length 2, t = 5.5 becomes 1.5. A time equal to the length
        // is not wrapped, so the last key can still be reached.
        t -= std::trunc(t / length) * length;
    }
    lastTime = t;
    Matrix3f base;
    if (parent != nullptr) {
        base = parent->transform;
        inRotation = parent->rotation;
        // The incoming scale passes down unchanged, so each node sees the one given to the
        // parentless node at the top. The parent's own keyed scale already sits in its transform.
        inScale = parent->incomingScale;
        inAlpha = parent->alpha;
    } else {
        base = Matrix3f::Scale(inScale, inScale) * Matrix3f::Rotation(inRotation) *
               Matrix3f::Translation(x, y);
    }
    incomingScale = inScale;
    alpha = EvaluateTrack(kAlpha, t) * inAlpha;
    // Stored before the early return, so a node that is not shown still carries its base matrix
    // for this time.
    transform = base;
    if (visible == 0 || alpha <= 0.0f || kind != kKindDrawn) {
        return;
    }
    const float ownRotation = EvaluateTrack(kRotation, t);
    rotation = ownRotation + inRotation;
    const float ownScale = EvaluateTrack(kScale, t);
    scale = ownScale * inScale;
    const float w = EvaluateTrack(kWidth, t);
    const float h = EvaluateTrack(kHeight, t);
    boxWidth = w * inScale;
    boxHeight = h * inScale;
    // An alpha above 1 (a key with spread) stays opaque instead of wrapping.
    colour = (EvaluateColour(t) & 0x00FFFFFFu) | Scaled(255, alpha) << 24;
    const float px = EvaluateTrack(kPivotX, t);
    const float py = EvaluateTrack(kPivotY, t);
    // Factors act from left to right: shift by the pivot, scale, turn, move into place, then the
    // base. With pivot (10, 0) and position (100, 50), the node's middle lands on (100, 50)
    // unturned and on (80, 50) after a half turn.
    transform = Matrix3f::Translation(px, py) * Matrix3f::Scale(ownScale, ownScale) *
                Matrix3f::Rotation(ownRotation) *
                Matrix3f::Translation(EvaluateTrack(kX, t) - px, EvaluateTrack(kY, t) - py) * base;
    const FloatPoint corners[4] = {
        {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    centre = {};
    for (int i = 0; i < 4; ++i) {
        quad[size_t(i)] = transform.Map(corners[i]);
        centre.x += quad[size_t(i)].x / 4;
        centre.y += quad[size_t(i)].y / 4;
    }
    // The alpha moves into the colour bytes here and byte 3 becomes 255.
    if (colourMode == 0) {
        colour = MultiplyColour(colour, alpha);
    }
    frameValue = EvaluateTrack(kFrame, t);
    // Only the part after the point picks the moment in the sprite's period: 2.25 gives a quarter
    // of it. For -0.25 the result is 0.75 whether Floor yields -1 or 0.
    float fraction = frameValue - Math::Floor(frameValue);
    if (fraction < 0.0f) {
        fraction += 1.0f;
    } else if (fraction > 1.0f) {
        fraction -= 1.0f;
    }
    if (frameCount > 0) {
        frameTime = TruncateToInt(float(grGetSpriteAnimPeriod(sprite)) * fraction);
    }
}
