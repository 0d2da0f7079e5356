#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;

// A map object that settlers dig out or open for the goal bound to it: it
// fades as it is worked, stops blocking once earned and stays in the level,
// invisible. Each work callback is a virtual operation, so that chests and
// crate boxes run their own.
class QuestItem : public MapObject {
public:
    static constexpr const char* kEarnedExperience = "event_quest_item_earned";

    QuestItem();
    ~QuestItem() override;

    // Workable while nothing has been done, the goal's prerequisites are
    // complete and the goal is not.
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers with "action", then idle, then carry to the main building.
    void DoAction() override;

    virtual void OnWorkStarted(Handle task);
    virtual void OnWorkProgress(Handle task);
    // No longer blocking, walk grid refreshed, experience; no goal here.
    virtual void Earn(Handle task);

    HandleOf<Animation> image;
    // 0 before work, the step's share while worked (-1 for a step without a
    // positive duration), 1 once earned.
    float progress = 0.0f;

protected:
    // The picture's colour: fading with the square root of the work left.
    Color FadedWhite() const;
    // The linked goal's step, from this item, and the link dropped.
    void AdvanceOwnGoal();
};

} // namespace Game
