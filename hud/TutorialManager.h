#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "metadata/native/LevelSettings.h"
#include "objects/GameObject.h"

namespace Game {

// Plays the level's tips one at a time: makes the head tip's item, waits for
// its target, the tip's delay and the player at rest, shows it with
// the level clock held and routes drawing and pointer input through it until
// it reports done.
class TutorialManager : public GameObject {
public:
    TutorialManager() { layer = 4; }

    // Appends every tip of the level (the queue is not emptied) and makes
    // the first item.
    void Start();
    // Makes the item of the head tip by its kind; with none made, the next
    // update drops the tip.
    void ShowNext();
    void Update(float dt) override;
    // A tip is on screen.
    bool IsActive() const;
    // The tip on screen was closed and still fades out with its window there.
    bool IsClosingOver(const FloatPoint& point) const;
    // The completion delegate given to every item.
    void OnItemDone(Handle item);
    // Closes the current item and forgets every tip; the clock hold stays.
    void CloseCurrent();
    // The tip on screen closes as its close button closes it, and the
    // tutorial goes on with the next; false when none is on screen.
    bool CloseShown();
    // The current item's target; null without item.
    Handle Target() const;
    // The level's manager, or null.
    static TutorialManager* OfCurrentLevel();

    void Draw(Renderer* renderer) override;
    void DrawLight(Renderer* renderer) override;
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint& point) override;

    // Waits for the current item's target to become ready.
    bool waiting = true;
    bool shown = false;
    // Drop the head tip at the next update.
    bool advance = false;
    // While clear, a waiting item is not asked again.
    bool enabled = true;
    // Seconds before the current item may show.
    float delay = 0.0f;
    HandleOf<TutorialItem> current;
    // The tips not yet finished, head first.
    Array<Handle> queue;
    // The zones registered on the level, in registration order.
    Array<Handle> zones;

private:
    const MetadataNative::TutorialTipFields& HeadTip() const;
    // The item for a tip of kind Info or Click.
    Handle MakeMapObjectItem(const MetadataNative::TutorialTipFields& tip) const;
    Handle MakeItem(const MetadataNative::TutorialTipFields& tip) const;
    // The head tip goes; when it led to the shop and the player shut it
    // instead of opening the shop, the steps into the shop go with it.
    void DropHead();
    // The current tip points at a build place, or at the building that
    // stands on one, and the shop is shut.
    bool ShopDeclined() const;
    // A shown step into the shop whose shop has closed: its window goes, the
    // clock runs and input passes, until the shop is open again.
    void StandBy();
    // The item may be forwarded drawing and input.
    TutorialItem* VisibleItem() const;
};

} // namespace Game
