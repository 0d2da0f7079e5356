#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/Renderer.h"
#include "metadata/wrappers/Wrapper.h"
#include "scenarios/LevelScenarioManager.h"

#include <array>
#include <cstdint>

namespace Game {

class Animation;

// The level's alchemy quest: after the talk with the priest the boiler, the
// table and the altar must be used in turn, each within its stage time from
// the level metadata. A clock at the top of the screen shows the time left
// and three balls the tools done. A timed stage that runs out while no tool
// job is pending starts the quest again at the boiler.
class LevelScenarioAlchemy : public LevelScenarioManager {
public:
    static constexpr int32_t kWaiting = -1;
    static constexpr int32_t kComplete = 3;
    static constexpr int32_t kBoilerGoal = 114;
    static constexpr int32_t kTableGoal = 116;
    static constexpr int32_t kAltarGoal = 117;
    static constexpr int32_t kLayer = 120;
    // Seven triangles: the sector's three and the soft edge's two, with room.
    static constexpr int32_t kTimeBarVertices = 21;

    LevelScenarioAlchemy();
    ~LevelScenarioAlchemy() override;

    // Pictures, the stage times of the current level's record, the layer
    // and the rectangle; a stage time not above 0 is logged.
    void Init();
    // The super spiders leave the map.
    void Start() override;
    // +1 moves on to the next stage; anything below 1 fails the current one.
    // A request that would leave -1..3 is ignored.
    void StartStage(int32_t delta);
    void Update(float dt) override;
    // Centred on the 1024-point width, 33 points down, the back's size.
    void UpdateBounds() override;
    // Back, time bar, front, then the balls coloured by the stage.
    void Draw(Renderer* renderer) override;
    // The clock stays at the top of the screen while the map scrolls.
    bool IsInCameraSpace() override { return false; }
    void OnStage2DialogClosed(Handle dialog);
    // The share of the stage time left that the clock shows: 0 while
    // waiting, 1 for a stage time not above 0.
    float ClockFraction() const;

    // The time left as a sector of the image pivoting on the middle of its
    // top edge: f of a half turn from 9 o'clock through 6 o'clock, with a
    // 3-point soft edge beyond. Nothing at f <= 0; below 0.05 counts as 0.05.
    static void DrawTimeBar(Renderer* renderer, Animation& image, const FloatPoint& point,
                            Color colour, float fraction);
    // The vertices of the last time bar, rewritten in place by every draw.
    static std::array<RenderVertex, kTimeBarVertices> timeBarVertices;

    HandleOf<Animation> frontImage;
    HandleOf<Animation> timeBarImage;
    HandleOf<Animation> backImage;
    float stageTimer = 0.0f;
    int32_t stage = kWaiting;
    Array<HandleOf<Animation>> balls;
    Array<HandleOf<Animation>> ballLights;
    bool rewinding = false;
    Array<float> stageTimes;
    HandleOf<Metadata::Alchemy> alchemy;
    // A tool job is queued or running: the stage cannot fail.
    bool toolBusy = false;
    int32_t highestStage = kWaiting;
    bool lowTimeWarned = false;

private:
    // The stage time that the clock of the current stage counts: the last
    // one outside the timed stages.
    float ClockTime() const;
    void Rewind(float dt);
    void Fail();
    void Advance(int32_t next);
    void ShowComic(const char* name, bool stage2);
    void ProgressGoals();
    void LightToolsAndCallSpiders(bool advance);
};

// The priest's comic for a failed stage.
Handle NewAlchemyFailDialog();

} // namespace Game
