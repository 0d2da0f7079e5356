#pragma once

#include "environment/Particle.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/WString.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "gui/Dialog.h"
#include "gui/Label.h"
#include "hud/LevelCompletedStarSlot.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// The result window of a won level. Building it awards the level's
// experience, writes the player's record and saves the profiles; it then
// drops in, and once it has landed the time bar hands it its stars and the
// experience counters count up. Next goes on to the chapter map (or the
// chapter's comic), Restart plays the level again.
class LevelCompletedDialog : public Dialog {
public:
    LevelCompletedDialog();

    void Init();
    void OnNext(Handle button);
    void OnRestart(Handle button);

    // Enter acts as Next.
    void OnKeyDown(int32_t key, int32_t flags) override;
    void Update(float dt) override;
    // Both hold the level's timers while shown.
    void Show() override;
    void Hide() override;
    void DrawOverlay(Renderer* renderer) override;
    void DrawBackground(Renderer* renderer) override;

    Array<HandleOf<LevelCompletedStarSlot>> starSlots;
    HandleOf<Animation> separator;
    HandleOf<Animation> textFieldCorner;
    HandleOf<Animation> textFieldBorder;
    HandleOf<Animation> textFieldBackground;
    HandleOf<Animation> star;
    HandleOf<Animation> starSlot;
    ResourceRef<SoundInstance> countingSound;
    ResourceRef<SoundSample> countingSample;
    FloatRect textField;
    FloatPoint separatorPosition;
    Particle drop;
    HandleOf<Label> levelPointsLabel;
    int32_t shownLevelPoints = 0;
    HandleOf<Label> totalPointsLabel;
    int32_t shownTotalPoints = 0;
    // The time bar's stars when the window was built.
    int32_t stars = 0;
    // The drop has ended.
    bool countingStarted = false;

private:
    void AddChildren(float playTime);
    HandleOf<Label> AddRow(const char* key, const WString& value, float y);
    void MakeStarSlots();
    void PlaceStarSlots(bool dropping);
    // The experience of the level, then the player's record, then the save.
    void RecordResult(float playTime);
    void UpdateCounters(float dt);
    // One counter's step towards its target; true when it moved.
    bool CountUp(int32_t& shown, int32_t target, int32_t step, Label& label, float y);
    void OnLanded();
};

} // namespace Game
