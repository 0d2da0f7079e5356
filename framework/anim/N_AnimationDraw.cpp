/*
 * Draws a node tree for one moment and plays its sounds. Draw runs Update first, which leaves the
 * corners, centre, colour and box size in the node; DrawImage and DrawText only read those
 * results. Children follow on top of their parent, then the copies. Sound goes its own way:
 * PlaySoundKeys collects what it starts in `sounds`, and entries leave that list when they finish
 * or when StopSounds runs.
 */
#include "framework/anim/N_Animation.h"

#include "engine/graphics/BlendState.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Drawing.h"
#include "engine/sound/Sound.h"
#include "framework/anim/CGlobalTextContainer.h"
#include "framework/anim/DrawTextBox.h"
#include "framework/render/FloatToInt.h"

#include <algorithm>

namespace {

constexpr uint8_t kOpDisable = 1;
constexpr uint8_t kOpSelectArg1 = 2;
constexpr uint8_t kOpModulate = 4;
constexpr uint8_t kBlendAlpha = 0x65;
constexpr uint8_t kBlendAdditive = 0x25;

// Colour mode 1 modulates and blends by alpha; mode 0 adds the texture,
// weighed by its own alpha, onto the target. Other modes keep the plain state.
BlendState NodeState(uint8_t colourMode)
{
    BlendState state(kOpDisable, kOpDisable, kOpDisable, kBlendAlpha);
    if (colourMode == 1) {
        state.colorOp0 = kOpModulate;
        state.alphaOp0 = kOpModulate;
    } else if (colourMode == 0) {
        state.colorOp0 = kOpModulate;
        state.alphaOp0 = kOpSelectArg1;
        state.blend = kBlendAdditive;
    }
    return state;
}

} // namespace

void N_Animation::Draw(float t, float x, float y, float inAlpha, float inScale, float inRotation)
{
    Update(t, x, y, inAlpha, inScale, inRotation);
    // Returning here also leaves out the children and copies, so hiding a node hides its whole
    // subtree.
    if (visible == 0 || alpha <= 0.0f || kind != kKindDrawn) {
        return;
    }
    const BlendState state = NodeState(colourMode);
    DrawImage(state);
    DrawText(state);
    int saved[4] = {};
    // The clip rectangle spans corners 0 and 2 and does not turn with the node. It is set after
    // the node's own image and text, so it limits the children, and it is put back before the
    // copies are drawn.
    if (clip != 0) {
        grGetViewport(saved[0], saved[1], saved[2], saved[3]);
        grSetClipRect(TruncateToInt(quad[0].x), TruncateToInt(quad[0].y), TruncateToInt(quad[2].x),
                      TruncateToInt(quad[2].y));
    }
    for (auto& child : children) {
        // Loading and cloning give each child a parent, and Update then reads the parent's fields
        // instead of these arguments.
        child->Draw(t, centre.x, centre.y, alpha, scale, rotation);
    }
    if (clip != 0) {
        grSetClipRect(saved[0], saved[1], saved[2], saved[3]);
    }
    if (started) {
        for (auto& copy : copies) {
            // A copy made by Start has no parent, so it is placed by these arguments: the same
            // origin and rotation as this node, with alpha and scale starting from 1.
            copy->Draw(t, x, y, 1.0f, 1.0f, inRotation);
        }
    }
}

void N_Animation::DrawImage(const BlendState& state)
{
    if (sprite == nullptr) {
        return;
    }
    const float w = float(sprite->width);
    const float h = float(sprite->height);
    std::array<grPoint, 4> corners{};
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {quad[i].x, quad[i].y};
    }
    // The picture's corners are listed in the order of `quad`: top left, top right, bottom right,
    // bottom left.
    grDrawSprite(state, corners, sprite,
                 {grPoint{0, 0}, grPoint{w, 0}, grPoint{w, h}, grPoint{0, h}},
                 {colour, colour, colour, colour},
                 {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u}, frameTime);
}

void N_Animation::DrawText(const BlendState& state)
{
    const CGlobalTextContainer* texts = CGlobalTextContainer::Instance();
    const char16_t* text = texts != nullptr ? texts->GetText(textIndex) : nullptr;
    if (textIndex < 0 || font == nullptr || text == nullptr) {
        return;
    }
    // Mode 0 steps the already multiplied colour once more, bytes back in
    // their first order.
    const uint32_t textColour = colourMode == 0 ? MultiplyColour(colour, alpha) : colour;
    DrawTextBox(font, text, centre, boxWidth, boxHeight, 1.0f, state, textColour, hAlign, vAlign,
                wrap, rotation, frameValue, lineFactor);
}

void N_Animation::PlaySoundKeys(float previous, float t)
{
    if (kind == kKindSound) {
        for (const auto& key : tracks[kSound]) {
            // The open lower end makes adjoining calls start a key once: with (0, 0.5] and then
            // (0.5, 1], a key at 0.5 sounds in the first. A key at 0 needs a previous time below
            // 0.
            if (previous < key->time && key->time <= t) {
                if (EngineSound* sound = sndLoad(key->text.c_str(), kSndGroupEffects)) {
                    sndPlay(sound, -1);
                    sounds.push_back(sound);
                }
            }
        }
    }
    // Runs on every call, even with no key due, so that finished sounds are released and dropped
    // from the list together.
    std::erase_if(sounds, [](EngineSound* sound) {
        if (sndIsPlaying(sound)) {
            return false;
        }
        sndRelease(sound);
        return true;
    });
    for (auto& child : children) {
        child->PlaySoundKeys(previous, t);
    }
}

void N_Animation::StopSounds(bool recursive)
{
    for (EngineSound* sound : sounds) {
        sndStop(sound);
        sndRelease(sound);
    }
    // Emptying the list keeps a later call, such as the one from the destructor, from releasing
    // the same sounds twice.
    sounds.clear();
    if (!recursive) {
        return;
    }
    for (auto& copy : copies) {
        copy->StopSounds(true);
    }
    for (auto& child : children) {
        child->StopSounds(true);
    }
}
