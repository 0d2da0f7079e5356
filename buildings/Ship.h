#pragma once

#include "framework/core/Array.h"
#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/SoundInstance.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "metadata/wrappers/Ship.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"

#include <cstdint>

namespace Game {

class BoatWave;
class Spline;

// A vessel on the water: its picture in stages, bobbing, with a wake behind
// it. Told to sail, it follows the level spline named by its path prefix and
// its placement's order, speeding up gently, slowing over the last tenth and
// stopping exactly at the end, where it calls its arrival handler. Nothing
// here starts a voyage; subclasses and the level's ending do.
class Ship : public MapObject {
public:
    static constexpr float kFullSpeed = 50.0f;
    // Share of full speed gained or lost per second.
    static constexpr float kThrottleRate = 0.25f;
    // From this share of the path on the ship slows down.
    static constexpr float kSlowDownShare = 0.9f;
    static constexpr float kThrottleKick = 0.1f;

    // The ways a ship's pictures face, each with its settings record.
    enum Heading : int32_t {
        kMirroredNorthEast = 0,
        kSouthEast = 1,
        kNorthEast = 2,
        kSouthWest = 3,
    };
    // Where a heading's pictures lie and whether they are mirrored.
    struct Look {
        const char* folder;
        bool mirrored;
    };

    Ship();
    ~Ship() override;

    void Init();
    // Voyage, map-object frame, picture, wake, bounds.
    void Update(float dt) override;
    // The first stage picture's rectangle where the voyage has taken it.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // The stage's row and text key; past the rows (or before them) the ship
    // no longer reacts.
    void ApplyStage();
    // Sails once the delay has run out.
    void SetSail(float delay);
    // The next update looks the path up under the new prefix.
    void SetPathPrefix(const String& prefix);
    // The prefix followed by the placement's order.
    String PathName() const;
    // The work step's share drives the next stage's fade and the work timer.
    void OnWorkProgress(Handle task);

    Delegate onArrived;
    HandleOf<Metadata::Ship> settings;
    // Animations, one per stage; the first one places and bounds the ship.
    Array<Handle> stageImages;
    Array<ObjectInfo> stageRows;
    Array<String> stageTextKeys;
    int32_t stage = 0;
    String pathPrefix;
    HandleOf<Spline> path;
    // Where the voyage has taken the ship from its placement.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    HandleOf<BoatWave> wave;
    bool sailing = false;
    // Opacity of the next stage's picture over the current one.
    float nextStageFade = 0.0f;
    float bobPhase = 0.0f;
    float distance = 0.0f;
    float speed = kFullSpeed;
    // Share of full speed, 0..1.
    float throttle = 0.0f;
    bool waveMirrored = false;
    float startDelay = 0.0f;
    ResourceRef<SoundInstance> sailSound;

protected:
    // Takes the heading's settings record; gives its pictures' look.
    Look UseHeading(Heading heading);
    // Appends the look's picture of that name, swaying back and forth.
    HandleOf<Animation> AddStageImage(const Look& look, const char* name);
    // The first stage picture's sprite rectangle; empty without one.
    FloatRect FirstSprite() const;
    // Where the pictures are drawn: the rectangle's origin less the sprite's,
    // lifted by the bob.
    FloatPoint PicturePoint() const;

private:
    void UseSettings(MetadataNative::Ship& record);
    void FindPath();
    void Sail(float dt);
    void Arrive();
    void StartSailSound();
    void StopSailSound();
    void AdvanceStageImage(float dt);
    void UpdateWave(float dt);
    void DrawWave(Renderer* renderer);
};

// The object's placement: its position (the origin without one) and its
// order number (0 without one).
FloatPoint PlacedPoint(const GameObject& object);
int32_t PlacedOrder(const GameObject& object);

} // namespace Game
