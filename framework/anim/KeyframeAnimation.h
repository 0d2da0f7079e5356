#pragma once

#include "framework/anim/N_Animation.h"
#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"
#include "framework/render/FloatPoint.h"

#include <cstdint>
#include <memory>

class Renderer;

// A keyframe animation the game holds: the node tree of an .anm2 file,
// started once with its copies and random spreads, drawn at the caller's time
// and play track.
class KeyframeAnimation : public ResourceRecord {
public:
    explicit KeyframeAnimation(const String& path);
    ~KeyframeAnimation() = default;

    // Draws the tree at `time` and plays the sound keys passed since the last
    // draw. A new play track moves the time to its start; the caller's clock
    // runs on from the time returned.
    float Draw(Renderer& renderer, float time, FloatPoint position, int playTrack);
    // The time at which `playTrack` plays from `time`: its start when it is
    // not the track chosen last, `time` otherwise. Players call it on every
    // update, so that where a clip stands never depends on its frames being
    // drawn; the draw then finds the track chosen.
    float SelectPlayTrack(float time, int playTrack);

    float previousTime = -1.0f;
    int currentPlayTrack = -1;
    std::unique_ptr<N_Animation> root;
    uint32_t randomState = 0;
    float duration = 0.0f;
};
