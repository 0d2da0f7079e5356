/*
 * Runs a timed quest of three stages and draws its clock. Update counts stageTimer up and calls
 * StartStage(-1) when a stage after the first runs out; a positive delta moves the quest on.
 * StartStage sets the new stage first, then brings goals, tools and spiders in line with it and
 * starts a rewind, during which Update only winds the clock back. Draw shows the same timer as a
 * shrinking sector of textured triangles, cut to shape by BarExit and DrawTimeBar.
 */
#include "scenarios/LevelScenarioAlchemy.h"

#include "buildings/BuildingEvents.h"
#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/Delegate.h"
#include "framework/core/New.h"
#include "framework/core/String.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Math.h"
#include "framework/render/SpriteAnimation.h"
#include "hud/GoalItem.h"
#include "metadata/wrappers/Level.h"
#include "npcs/NPCDialogDunmeli.h"
#include "objects/Animation.h"
#include "obstacles/BossSpiderObstacle.h"
#include "obstacles/SuperSpider.h"
#include "scenarios/AlchemicTool.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game {

// Scratch buffer shared by all instances. A call of DrawTimeBar that draws refills it from the
// front and passes on the count it wrote; entries behind that count may be left over from an
// earlier draw.
std::array<RenderVertex, LevelScenarioAlchemy::kTimeBarVertices>
    LevelScenarioAlchemy::timeBarVertices{};

namespace {

constexpr float kAlchemyVirtualWidth = 1024.0f;
constexpr float kAlchemyClockTop = 33.0f;
constexpr float kLowTimeShare = 0.05f;
constexpr float kTimeBarFloor = 0.05f;
// Measured on the frame's shorter side: a 120 by 60 frame gives 3 / 60 = 0.05 in unit positions,
// which scales back to 3 high but 6 wide.
constexpr float kTimeBarSoftEdge = 3.0f;
constexpr int32_t kAlchemyLastStage = 2;
// Entry k is the goal that counts once stage k is left for stage k + 1.
constexpr std::array<int32_t, 3> kAlchemyGoals{LevelScenarioAlchemy::kBoilerGoal,
                                               LevelScenarioAlchemy::kTableGoal,
                                               LevelScenarioAlchemy::kAltarGoal};
constexpr Color kBallDone{11, 198, 14, 255};
constexpr Color kBallCurrent{0, 229, 255, 255};
constexpr Color kBallAhead{0, 0, 233, 255};

void PlayAlchemySound(const char* name)
{
    if (const EngineRef<SoundSample> sound = Resources::GetSound(String(name))) {
        sound->Play(false);
    }
}

HandleOf<Animation> AlchemyClockImage(const char* name)
{
    String path("data\\images\\alchemy\\clock\\");
    path.Append(String(name));
    return NewAnimation(path);
}

// A unit position of the time-bar frame.
struct BarPoint {
    float x;
    float y;
};

// Angles from 9 o'clock through 6 o'clock at which the ray from the pivot
// reaches the bottom corners.
const float kBottomLeftAngle = std::atan2(1.0f, 0.5f);
const float kBottomRightAngle = Math::Pi - kBottomLeftAngle;

// The outer corners round the pivot, over the left, bottom and right edges.
constexpr std::array<BarPoint, 4> kBarCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr BarPoint kBarPivot{0.5f, 0.0f};

// The number of edges the sector reaches (1 to 3) and where the ray leaves.
int32_t BarExit(float angle, BarPoint& exit)
{
    // The ray runs along (-c, s) with y pointing down, so angle 0 points left and growing angles
    // swing down, then right.
    const float c = Math::Cos(angle);
    const float s = Math::Sin(angle);
    // The left edge is reached after 0.5 / c, at height 0.5 * s / c; 45 degrees gives (0, 0.5).
    // The clamp takes up rounding near the corner.
    if (angle <= kBottomLeftAngle) {
        exit = {0.0f, std::clamp(0.5f * s / c, 0.0f, 1.0f)};
        return 1;
    }
    // The bottom edge is reached after 1 / s; straight down gives (0.5, 1).
    if (angle <= kBottomRightAngle) {
        exit = {std::clamp(0.5f - c / s, 0.0f, 1.0f), 1.0f};
        return 2;
    }
    // c is negative here, hence the sign; 135 degrees gives (1, 0.5).
    exit = {1.0f, std::clamp(-0.5f * s / c, 0.0f, 1.0f)};
    return 3;
}

} // namespace

LevelScenarioAlchemy::LevelScenarioAlchemy()
{
    Init();
}

LevelScenarioAlchemy::~LevelScenarioAlchemy()
{
    alchemy.Release();
    balls.Clear();
    ballLights.Clear();
    stageTimes.Clear();
    backImage.Release();
    frontImage.Release();
    timeBarImage.Release();
}

void LevelScenarioAlchemy::Init()
{
    stage = highestStage = kWaiting;
    stageTimer = 0.0f;
    backImage = AlchemyClockImage("back");
    frontImage = AlchemyClockImage("front");
    timeBarImage = AlchemyClockImage("time_bar");
    for (const char* name : {"ball_0", "ball_1", "ball_2"}) {
        balls.Add(AlchemyClockImage(name));
    }
    for (const char* name : {"ball_0_light", "ball_1_light", "ball_2_light"}) {
        ballLights.Add(AlchemyClockImage(name));
    }
    alchemy = New<Metadata::Alchemy>(
        &ObjectAs<Metadata::Level>(Level::Current()->metadata)->record->AlchemyQuest);
    const MetadataNative::Alchemy& record = *alchemy->record;
    for (const float time : {record.TimeStage0, record.TimeStage1, record.TimeStage2}) {
        if (time <= 0.0f) {
            // Its clock would divide by zero and never wind back.
            LogPrintf("Alchemy: stage %d has the time %g, not above 0; its clock stays full and "
                      "it never fails\n",
                      stageTimes.Count(), static_cast<double>(time));
        }
        // Added even when not above 0, so that an index in stageTimes stays the stage number. The
        // log line relies on Count() being that number before the add.
        stageTimes.Add(time);
    }
    layer = kLayer;
    UpdateBounds();
    toolBusy = lowTimeWarned = false;
}

void LevelScenarioAlchemy::Start()
{
    DismissSuperSpiders(*Level::Current());
}

// Outside stages 0 to 2 the last stage's time is used, so the rewind after completion still has a
// length to work with.
float LevelScenarioAlchemy::ClockTime() const
{
    return stageTimes.At(stage >= 0 && stage <= kAlchemyLastStage ? stage : kAlchemyLastStage);
}

// Share of the time left: 15 spent of 60 gives 0.75. It falls below 0 when the timer overruns, as
// it can in stage 0, and DrawTimeBar then draws nothing.
float LevelScenarioAlchemy::ClockFraction() const
{
    if (stage == kWaiting) {
        return 0.0f;
    }
    const float time = ClockTime();
    return time > 0.0f ? 1.0f - stageTimer / time : 1.0f;
}

void LevelScenarioAlchemy::Update(float dt)
{
    // A rewind takes over the whole update, so no stage time runs and no failure can come before
    // it ends.
    if (rewinding) {
        Rewind(dt);
        return;
    }
    if (stage >= kComplete) {
        return;
    }
    stageTimer += dt;
    // Stage 0 lets its clock run down without a warning or a failure.
    if (stage <= 0) {
        return;
    }
    const float time = stageTimes.At(stage);
    if (time <= 0.0f) {
        return;
    }
    // With a stage time of 60 the warning sounds once the timer passes 57. The flag holds it to
    // one until StartStage clears it.
    if (!lowTimeWarned && 1.0f - stageTimer / time < kLowTimeShare) {
        lowTimeWarned = true;
        PlayAlchemySound("40_timer_low_single");
    }
    // A busy tool only puts the failure off: the timer runs on and the test is repeated on the
    // next update.
    if (stageTimer >= time && !toolBusy) {
        StartStage(-1);
    }
}

// Takes off one full stage time per unit of dt, so long and short stages wind back equally fast:
// with a time of 60 and dt 0.1 the timer loses 6. A time not above 0 ends the rewind at once.
void LevelScenarioAlchemy::Rewind(float dt)
{
    const float time = ClockTime();
    if (stageTimer > 0.0f && time > 0.0f) {
        stageTimer -= time * dt;
    }
    if (stageTimer <= 0.0f || time <= 0.0f) {
        stageTimer = 0.0f;
        rewinding = false;
    }
}

// Any delta below 1 is a failure. A step that would leave the range from kWaiting to kComplete is
// dropped before anything changes.
void LevelScenarioAlchemy::StartStage(int32_t delta)
{
    const int32_t next = stage + delta;
    if (next < kWaiting || next > kComplete) {
        return;
    }
    lowTimeWarned = false;
    if (delta < 1) {
        Fail();
    } else {
        Advance(next);
    }
    // This call and the next read the new stage, so both must follow Fail or Advance.
    ProgressGoals();
    LightToolsAndCallSpiders(delta > 0);
    rewinding = true;
    toolBusy = false;
}

// Falls back to stage 0 from whatever stage was running, not by one stage. highestStage is kept,
// which is how Advance knows not to repeat a comic.
void LevelScenarioAlchemy::Fail()
{
    stage = 0;
    const HandleOf<NPCDialogDunmeli> dialog(NewAlchemyFailDialog());
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
    PlayAlchemySound("40_timer_lost");
}

void LevelScenarioAlchemy::Advance(int32_t next)
{
    stage = next;
    if (next <= highestStage) {
        return;
    }
    highestStage = next;
    if (next == 1) {
        ShowComic("npc_indian_priest_40_new_alchemy_stage_1.anm2", false);
    } else if (next == 2) {
        ShowComic("npc_indian_priest_40_new_alchemy_stage_2.anm2", true);
    }
}

void LevelScenarioAlchemy::ShowComic(const char* name, bool stage2)
{
    const HandleOf<NPCDialogDunmeli> dialog(NewNPCDialogDunmeli(String(name)));
    if (stage2) {
        dialog->onClosed = Delegate(ownIndex, &LevelScenarioAlchemy::OnStage2DialogClosed);
    }
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
}

void LevelScenarioAlchemy::OnStage2DialogClosed(Handle)
{
    PlayAlchemySound("40_timer_lost");
}

// Rebuilds the goals from nothing instead of adjusting them, so one routine serves advance and
// failure: at stage 0 the resets stand and the second loop adds nothing. A goal the level lacks is
// skipped.
void LevelScenarioAlchemy::ProgressGoals()
{
    for (const int32_t number : kAlchemyGoals) {
        if (auto* goal = ObjectAs<GoalItem>(LevelGoal(number))) {
            goal->Reset();
        }
    }
    const Handle source = Level::Current()->mainBuilding;
    // The goals of the stages behind are done; the current stage's goal
    // counts, and is done at once when the stage was reached before.
    for (int32_t k = 0; k < stage && k < static_cast<int32_t>(kAlchemyGoals.size()); ++k) {
        auto* goal = ObjectAs<GoalItem>(LevelGoal(kAlchemyGoals.at(static_cast<size_t>(k))));
        if (goal == nullptr) {
            continue;
        }
        // On first reaching stage 2, k = 0 is done and k = 1 counts as new. On returning to stage
        // 1 after stage 2, highestStage differs from stage, so k = 0 is done at once.
        const bool done = k < stage - 1 || highestStage != stage;
        // A goal completed before is not celebrated again.
        goal->completionStarted = done;
        goal->AddProgress(1, source);
        if (done) {
            goal->completed = goal->confirmed = true;
        }
    }
}

void LevelScenarioAlchemy::LightToolsAndCallSpiders(bool advance)
{
    for (const Handle& object : Level::Current()->objects) {
        if (auto* tool = ObjectAs<AlchemicTool>(object)) {
            tool->active = tool->stageIndex == stage;
        } else if (auto* spider = ObjectAs<BossSpiderObstacle>(object);
                   advance && spider != nullptr && spider->instanceDescriptor != nullptr &&
                   spider->instanceDescriptor->Order == stage) {
            // Only an advance arms spiders; a fall to stage 0 leaves them as they are.
            spider->Arm();
        }
    }
}

void LevelScenarioAlchemy::UpdateBounds()
{
    w = backImage->GetWidth();
    h = backImage->GetHeight();
    x = (kAlchemyVirtualWidth - w) / 2.0f;
    y = kAlchemyClockTop;
}

void LevelScenarioAlchemy::Draw(Renderer* renderer)
{
    const FloatPoint at{x, y};
    // The order of calls decides what covers what: the bar lies between back and front, with the
    // balls on top, all placed from the same corner.
    backImage->Draw(renderer, at, Color::White);
    DrawTimeBar(renderer, *timeBarImage, at, Color::White, ClockFraction());
    frontImage->Draw(renderer, at, Color::White);
    for (int32_t i = 0; i < balls.Count(); ++i) {
        const Color colour = i < stage ? kBallDone : i == stage ? kBallCurrent : kBallAhead;
        balls.At(i)->Draw(renderer, at, colour);
        ballLights.At(i)->Draw(renderer, at, Color::White);
    }
}

void LevelScenarioAlchemy::DrawTimeBar(Renderer* renderer, Animation& image,
                                       const FloatPoint& point, Color colour, float fraction)
{
    if (fraction <= 0.0f || !image.sprite) {
        return;
    }
    const float f = std::clamp(fraction, kTimeBarFloor, 1.0f);
    const float angle = f * Math::Pi;
    BarPoint exit{};
    const int32_t edges = BarExit(angle, exit);
    image.UpdateFrame();
    AnimationSprite& frame = image.sprite->frames.At(image.frame).At(0);
    const SpriteImage picture = image.sprite->GetSpriteImage(frame);
    std::array<BarPoint, kTimeBarVertices> points{};
    std::array<bool, kTimeBarVertices> faded{};
    size_t n = 0;
    // One triangle per edge reached, fanned out from the pivot, the last ending at the exit. At
    // half time the exit is (0.5, 1) with two edges: pivot, (0, 0), (0, 1), then pivot, (0, 1),
    // (0.5, 1).
    for (int32_t k = 0; k < edges; ++k) {
        points.at(n++) = kBarPivot;
        points.at(n++) = kBarCorners.at(static_cast<size_t>(k));
        points.at(n++) = k + 1 == edges ? exit : kBarCorners.at(static_cast<size_t>(k + 1));
    }
    // The soft edge lies beyond the moving ray, away from the sector, and
    // fades out towards its outer side.
    const float width = kTimeBarSoftEdge / std::min(frame.width, frame.height);
    // (sin, cos) is the ray turned a quarter towards larger angles, the side the shrinking sector
    // has already left.
    const BarPoint exitSide{exit.x + Math::Sin(angle) * width, exit.y + Math::Cos(angle) * width};
    const BarPoint pivotSide{kBarPivot.x + Math::Sin(angle) * width,
                             kBarPivot.y + Math::Cos(angle) * width};
    for (const auto& [p, outer] :
         {std::pair{kBarPivot, false}, std::pair{exit, false}, std::pair{exitSide, true},
          std::pair{kBarPivot, false}, std::pair{exitSide, true}, std::pair{pivotSide, true}}) {
        faded.at(n) = outer;
        points.at(n++) = p;
    }
    const FloatRect& source = picture.source;
    for (size_t i = 0; i < n; ++i) {
        Color c = colour;
        c.a = faded.at(i) ? 0 : colour.a;
        // Position and texture come from the same unit point, so the picture is cut by the sector,
        // not squeezed into it.
        timeBarVertices.at(i) = {point.x + frame.x + points.at(i).x * frame.width,
                                 point.y + frame.y + points.at(i).y * frame.height, c,
                                 source.x + points.at(i).x * source.width,
                                 source.y + points.at(i).y * source.height};
    }
    renderer->SetTexture(picture.image);
    renderer->AddTriangles(timeBarVertices.data(), static_cast<int32_t>(n));
}

Handle NewAlchemyFailDialog()
{
    return NewNPCDialogDunmeli(String("npc_indian_priest_40_fail_alchemy.anm2"));
}

} // namespace Game
