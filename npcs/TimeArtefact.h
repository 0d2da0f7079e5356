#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// A magic flower or crystal that druids dig up: it fades while they dig,
// and its end gives the level's clock back a share of the time limit. In
// the relax mode, which has no clock, it is neither shown nor clickable.
class TimeArtefact : public MapObject {
public:
    // The share of the mode's time limit given back.
    static constexpr float kTimeReturn = 0.05f;

    static bool HasVariant(int32_t variant);

    explicit TimeArtefact(const ObjectEditor* type);
    ~TimeArtefact() override;

    void Init(const ObjectEditor* type);
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Druids with "dig", then the staggered idle.
    void DoAction() override;

    // As an obstacle's work: no hover, no clicks, no touches from here on.
    void OnDigStarted(Handle task);
    void OnDigProgress(Handle task);
    void OnDigFinished(Handle task);

    HandleOf<Animation> image;
    // 0 untouched, 1 dug away.
    float fade = 0.0f;
};

} // namespace Game
