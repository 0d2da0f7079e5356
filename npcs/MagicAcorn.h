#pragma once

#include "framework/core/HandleOf.h"
#include "objects/FallArc.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;

// A quest acorn for "collect acorns": asked to fall, it drops spinning from
// above the map's top edge onto its placed spot, bounces once and lies there
// until a druid digs it out, which fades it away and counts the goal. Before
// its fall nothing of it runs. It is asked to fall once its goal's group is
// complete, each acorn half a second after the one before it in the level.
class MagicAcorn : public MapObject {
public:
    static constexpr int32_t kCollectAcornsGoal = 61;
    // Seconds between the falls of neighbouring acorns.
    static constexpr float kFallInterval = 0.5f;

    explicit MagicAcorn(GameObjectEditor* placement);
    ~MagicAcorn() override;

    void Init(GameObjectEditor* placement);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // A druid digs it out.
    void DoAction() override;

    // Falls after delay seconds.
    void RequestFall(float delay);
    void StartFall();

    void OnWorkStarted(Handle step);
    void OnWorkProgress(Handle step);
    void OnDugOut(Handle step);

    HandleOf<Animation> acornImage;
    HandleOf<Animation> shadowImage;
    // Where the acorn is drawn.
    float acornX = 0.0f;
    float acornY = 0.0f;
    bool fallRequested = false;
    // Set when the fall starts, never cleared.
    bool falling = false;
    // Alpha factor of acorn and shadow.
    float fade = 1.0f;
    // The delay before the fall.
    float timer = 0.0f;
    float spinAngle = 0.0f;
    // Radians per second, chosen when the fall starts.
    float spinSpeed = 0.0f;
    FallArc arc;

private:
    // Asks for the fall once the goal's group is complete.
    void AwaitTurn();
    // Its place among the level's acorns, from 0.
    int32_t Rank() const;
    void Fall(float dt);
};

} // namespace Game
