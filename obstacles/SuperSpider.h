#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class Level;
class ObjectEditor;
class ParticlesObject;

// A big spider that blocks its place until a druid drives it away with a
// cast. It does not stay away: once its return timer has run out, its nest
// or its queen (the same placed "order") lets it drop back in with a dust
// cloud, unless that would cut a settler off. Variant 0 shows the
// south-west pictures, 1 the north-east ones, under catalogue names that
// say the opposite.
class SuperSpider : public MapObject {
public:
    explicit SuperSpider(ObjectEditor* type);
    ~SuperSpider() override;

    // Whether the variant has pictures.
    static bool HasVariant(int32_t variant);

    // Row, text, pictures, dust, a random idle pace and phase, druid job,
    // blocking.
    void Init(ObjectEditor* type);
    void Unlink() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // Present: the idle loop or the rearing; dropping in: the fade-in;
    // away: the return timer.
    void Update(float dt) override;
    void UpdateBounds() override;
    // An away spider shows only while a highlight pulse of it runs.
    void Draw(Renderer* renderer) override;
    // A druid's cast, as long as one play of the hut druid's "cast".
    void DoAction() override;

    void OnWorkStarted(Handle step);
    // It fades out as the cast runs.
    void OnWorkProgress(Handle step);
    // Away, not blocking, its return 0.75 to 1.25 times the row's wait off.
    void OnWorkFinished(Handle step);
    // Back with the rearing, the dust and a fade-in; only when away.
    void Appear();
    // Taken off the map as if driven away, its return timer untouched; the
    // caller refreshes the walk grid.
    void Dismiss();

    // The draw's alpha factor: (1 - fade) squared while dropping in, its
    // square root otherwise.
    float DrawAlpha() const;

    HandleOf<Animation> idleImage;
    // The rearing and the drop-in, played there and back.
    HandleOf<Animation> actionImage;
    HandleOf<Animation> currentImage;
    HandleOf<ParticlesObject> dust;
    bool present = true;
    bool appearing = false;
    bool hoverReactionPlayed = false;
    // 0 fully shown; 1 at the start of a drop-in; the cast's progress while
    // driven away.
    float fade = 0.0f;
    // Seconds until it may come back; counts down only while away.
    float returnTimer = 0.0f;

private:
    void UpdatePresent(float dt);
    void UpdateAppearing(float dt);
    // The row's wait, 0.75 to 1.25 times.
    float RandomReturnTime() const;
};

// Every super spider of the level taken off the map at once, then one
// refresh of the walk grid; they come back as driven-away ones do.
void DismissSuperSpiders(Level& level);

} // namespace Game
