#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/FloatRect.h"
#include "hud/TutorialItem.h"
#include "hud/TutorialTrigger.h"
#include "objects/Animation.h"

namespace Game {

class BuildPlace;
class MapObject;

// The tutorial step that points at a map object: once the object is in the
// state the tip's trigger asks for, it darkens the map around the object,
// lays a soft light over it, bobs an arrow above the part of it that takes
// clicks and opens the tip window over the arrow. It finishes when the
// player has acted on the object.
class MapObjectTutorial : public TutorialItem {
public:
    // Without a target (wait set), a tip whose zone held no object waits
    // for good.
    MapObjectTutorial(const MetadataNative::TutorialTipFields& record, Handle object, bool wait);

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // May move the target from a build place to the idle building on it, and
    // may drop the tip unseen through the manager.
    bool IsTargetReady() override;
    void PlaceWindow(float dt) override;

    HandleOf<Animation> arrow;
    HandleOf<Animation> lightCircle;
    HandleOf<Animation> lightShadow;
    // Made without target because the tip waits for its object.
    bool waitForObject = false;
    float arrowAlpha = 0.0f;

private:
    // The idle building standing on the place becomes the target; false
    // when there is none.
    bool TakeBuildingOn(const BuildPlace& place);
    TriggerFacts GatherFacts(const MapObject& object) const;
    // The player gave the object its job, its goal is reached or it has
    // left the level: the tip is over, or, before its turn, stays away.
    static bool JobDone(const MapObject& object);
    bool IsFinished(const MapObject& object) const;
    // The object's own pop-up or collect sign is up.
    bool ArrowMakesWay(const MapObject& object) const;
    void HideHintArrow() const;
    // The selection ring scaled and widened, reaching up by the light's
    // extra height.
    FloatRect LightHole(const MapObject& object) const;
    void DrawLightCircle(Renderer* renderer, const FloatRect& hole) const;
    void DrawArrow(Renderer* renderer, const MapObject& object) const;
};

} // namespace Game
