/*
 * Runs a plot through Empty, Sprout and Cabbage, and through Weeds when the cabbage is left alone,
 * then back to Empty. Work moves it on through DoAction's callbacks and time through Update; both
 * go through EnterStage, which swaps the row and text and sets progress to 0. What progress
 * measures depends on the stage: the dig, the growth, or a one-second entrance for cabbage and
 * weeds. Draw uses it to blend the pictures.
 */
#include "npcs/Cole.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Matrix4.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "framework/render/TweenCurve.h"
#include "gui/PopUpWindow.h"
#include "npcs/TreasureSilver.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr const char* kColeImages = "data\\images\\objects\\questitems\\cole\\";

// Segments ease with the mode of their later key; -1 is the curve's default.
TweenCurve CurveOf(std::initializer_list<TweenKey> keys)
{
    TweenCurve curve;
    for (const TweenKey& key : keys) {
        curve.AddKey(key);
    }
    return curve;
}

HandleOf<Animation> ColeImage(const char* name)
{
    return NewAnimation(String(kColeImages) + String(name));
}

Color WhiteAt(float alpha)
{
    return Color::White.WithAlpha(AlphaFactor(alpha));
}

// A rotation about z by the angle, for row vectors.
Matrix4 Turn(float angle)
{
    // Only the four terms for x and y are written; the others keep what a default matrix holds.
    Matrix4 turn;
    turn.m[0] = std::cos(angle);
    turn.m[1] = std::sin(angle);
    turn.m[4] = -std::sin(angle);
    turn.m[5] = std::cos(angle);
    return turn;
}

} // namespace

Cole::Cole()
{
    Init();
}

Cole::~Cole()
{
    stageImages.Clear();
    weedImage.Release();
    placeImage.Release();
}

const TweenCurve& Cole::RotationCurve()
{
    // Each key is value, time, mode. The picture stays level until 0.3, leans to 0.05 rad (about 3
    // degrees) at 0.6, swings to -0.025 at 0.9 and is level again at 1.
    static const TweenCurve curve = CurveOf({{0.0f, 0.0f, -1},
                                             {0.0f, 0.3f, -1},
                                             {0.05f, 0.6f, -1},
                                             {-0.025f, 0.9f, -1},
                                             {0.0f, 1.0f, -1}});
    return curve;
}

const TweenCurve& Cole::ScaleCurve()
{
    // Grows from nothing to 1.25 at 0.3, dips to 0.9 at 0.7 and settles at 1. Ending at full size
    // and no turn lets DrawRipening go on drawing the cabbage after the pop.
    static const TweenCurve curve =
        CurveOf({{0.0f, 0.0f, -1}, {1.25f, 0.3f, 4}, {0.9f, 0.7f, -1}, {1.0f, 1.0f, 4}});
    return curve;
}

void Cole::Init()
{
    placeImage = ColeImage("place");
    // The order matters: Draw picks these pictures by index.
    for (const char* name : {"stage_0", "stage_1", "stage_2"}) {
        stageImages.Add(ColeImage(name));
    }
    weedImage = ColeImage("weed");
    progress = 0.0f;
    // Only the dig is for druids; OnWorkFinished clears this when the sprout is in, and Replant
    // sets it again.
    usesDruids = true;
    actionInfo = &gGame->objectsInfo.ColePlace;
    textKey = String("cole place info");
    stage = Empty;
    DrawTimes();
    goalLink = LevelGoal(kGoal);
}

void Cole::DrawTimes()
{
    const float grow = gGame->objectsInfo.Cole.TimeUpdate;
    const float weed = gGame->objectsInfo.ColeWeed.TimeUpdate;
    // Between one and two times the row's time: a row time of 10 s gives 10 to 20 s, drawn anew
    // for every planting.
    growthTime = Random::Float(grow, 2.0f * grow);
    weedTime = Random::Float(weed, 2.0f * weed);
}

// The row is kept by address, so it must outlive the plot's use of it; callers pass rows of
// gGame->objectsInfo. Progress starts at 0 because each stage's blend begins there.
void Cole::EnterStage(int32_t next, ObjectInfo& row, const char* key)
{
    stage = next;
    progress = 0.0f;
    actionInfo = &row;
    textKey = String(key);
}

void Cole::Replant()
{
    usesDruids = true;
    EnterStage(Empty, gGame->objectsInfo.ColePlace, "cole place info");
    DrawTimes();
    // Undoes what OnWorkStarted switched off, so the empty plot can be ordered again.
    hoverHighlight = selectable = true;
}

void Cole::Update(float dt)
{
    MapObject::Update(dt);
    switch (stage) {
    case Sprout:
        if (progress < 1.0f) {
            // With a growthTime of 20 s, an update of 0.5 s adds 0.025. The change to Cabbage
            // waits for the update after progress reaches 1.
            progress = std::clamp(progress + dt / growthTime, 0.0f, 1.0f);
        } else {
            EnterStage(Cabbage, gGame->objectsInfo.Cole, "cole info");
        }
        break;
    case Cabbage:
        // Adding plain dt makes the pop last one second. The clamp makes the value exactly 1 at
        // the end, which the comparison below needs.
        progress = std::clamp(progress + dt, 0.0f, 1.0f);
        if (progress == 1.0f) {
            hoverHighlight = selectable = true;
            // The weed clock runs only while no work is under way, so a cabbage cannot turn to
            // weeds in the middle of its harvest.
            if (workProgress < 0.0f && weedTime > 0.0f) {
                weedTime -= dt;
            } else if (workProgress < 0.0f) {
                EnterStage(Weeds, gGame->objectsInfo.ColeWeed, "cole weed info");
                DrawTimes();
                // Row and text have just changed, so a tooltip still open would describe the
                // cabbage.
                if (tooltipPopUp) {
                    tooltipPopUp->closing = true;
                }
            }
        }
        break;
    case Weeds:
        progress = std::clamp(progress + dt, 0.0f, 1.0f);
        break;
    default:
        break;
    }
}

void Cole::UpdateBounds()
{
    FitToSprite(PlacedPosition(), placeImage.Get());
}

void Cole::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    placeImage->Draw(renderer, at, Color::White);
    // Each stage at progress 0 shows what the one before showed at 1, so a change of stage makes
    // no jump. Empty ends with stage_0 at full strength, for example, and Sprout begins with it.
    switch (stage) {
    case Empty:
        stageImages.At(0)->Draw(renderer, at, WhiteAt(progress));
        break;
    case Sprout:
        stageImages.At(0)->Draw(renderer, at, WhiteAt(1.0f - progress));
        stageImages.At(1)->Draw(renderer, at, WhiteAt(progress));
        break;
    case Cabbage:
        stageImages.At(1)->Draw(renderer, at, WhiteAt(1.0f - progress));
        DrawRipening(renderer);
        break;
    case Weeds:
        stageImages.At(2)->Draw(renderer, at, WhiteAt(1.0f - progress));
        weedImage->Draw(renderer, at, WhiteAt(progress));
        break;
    default:
        break;
    }
}

void Cole::DrawRipening(Renderer* renderer)
{
    // The pop turns and grows about the hot spot, given as a share of the size: 0.5 of a width of
    // 80 puts the pivot 40 to the right of x. Without a descriptor it is x, y itself.
    FloatPoint pivot{x, y};
    if (typeDescriptor != nullptr) {
        pivot.x += typeDescriptor->HotSpotX * w;
        pivot.y += typeDescriptor->HotSpotY * h;
    }
    const float scale = ScaleCurve().Evaluate(progress);
    Matrix4 pop =
        Matrix4::Multiply(Turn(RotationCurve().Evaluate(progress)), Matrix4::UniformScale(scale));
    // The previous transform is put back after the draw; otherwise everything drawn later would be
    // turned and scaled too.
    const Matrix4 kept = renderer->GetTransform();
    // For row vectors the left factor applies first: the pop, then the transform already in force.
    renderer->SetTransform(
        Matrix4::Multiply(Matrix4::TransformAboutPivot(pop, pivot.x, pivot.y, 0.0f), kept));
    stageImages.At(2)->Draw(renderer, PlacedPosition(), Color::White);
    renderer->SetTransform(kept);
}

void Cole::DoAction()
{
    WorkStep work;
    work.duration = actionInfo->TimeCost;
    work.onStart = Delegate(ownIndex, &Cole::OnWorkStarted);
    work.onProgress = Delegate(ownIndex, &Cole::OnWorkProgress);
    work.onFinish = Delegate(ownIndex, &Cole::OnWorkFinished);
    switch (stage) {
    case Empty:
        work.action = String("dig");
        break;
    case Cabbage:
        work.action = String("action");
        work.idleAfter = false;
        break;
    case Weeds:
        work.action = String("axe");
        work.idleAfter = false;
        break;
    default:
        // A sprout grows by itself, so no job is ordered for it.
        return;
    }
    OrderStandardJob(*this, *actionInfo, work);
}

void Cole::OnWorkStarted(Handle)
{
    hoverHighlight = selectable = false;
}

void Cole::OnWorkProgress(Handle task)
{
    workProgress = StepFraction(task);
    // True for the dig, where work itself brings the sprout picture in. For cabbage and weeds,
    // progress belongs to Update's entrance and must not follow the work.
    if (stage < Cabbage) {
        progress = workProgress;
    }
}

void Cole::OnWorkFinished(Handle)
{
    // Back to no work under way, which also lets the weed clock run again.
    workProgress = -1.0f;
    switch (stage) {
    case Empty:
        usesDruids = false;
        EnterStage(Sprout, gGame->objectsInfo.Sprout, "sprout info");
        break;
    case Cabbage: {
        HandleOf<TreasureSilver> token = New<TreasureSilver>(Handle(ownIndex), 0);
        token->amount = gGame->objectsInfo.Cole.SilverProfit;
        Replant();
        // The link is not released, so every harvest reports to the goal.
        AdvanceGoal(goalLink, Handle(ownIndex));
        break;
    }
    case Weeds:
        // Clearing weeds only frees the plot: no silver and no goal.
        Replant();
        break;
    default:
        break;
    }
}

} // namespace Game
