/*
 * Shows a stone whose gold fades in once revealed and lets workers pick it, with the main building
 * as the place to carry to. The flag revealed steers the fade and unlocked permits the work;
 * Update brings them together and makes the vein selectable when the fade is complete. DoAction
 * orders the pick, and its callbacks stop the shine, fade the pictures away and leave the mined
 * blocking area. Progress ends at 1, which keeps Update from offering the vein again.
 */
#include "npcs/GoldenVein.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>

namespace Game {

namespace {

HandleOf<ParticlesObject> NewVeinEffect(const char* effect, const char* descriptor,
                                        const char* label)
{
    HandleOf<ParticlesObject> particles(
        NewParticlesObject(String(effect), GameObjectEditor::GetOrCreate(String(descriptor)), false,
                           WString(String(label))));
    return particles;
}

} // namespace

GoldenVein::GoldenVein(const ObjectEditor* type)
{
    Init(type);
}

GoldenVein::~GoldenVein()
{
    sparkles.Release();
    dust.Release();
    gleam.Release();
    goldImage.Release();
    stoneImage.Release();
}

void GoldenVein::Init(const ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.GoldenVein;
    textKey = String("golden vein info");
    // The variant number picks a matching pair, so 2 loads stone_2 and gold_2. For a type without
    // a variant both handles stay empty, which is why Draw tests each of them.
    if (HasVariant(type->Variant)) {
        const String look = String::FromInt(type->Variant);
        stoneImage =
            NewAnimation(String("data\\images\\objects\\questitems\\goldenvein\\stone_") + look);
        goldImage =
            NewAnimation(String("data\\images\\objects\\questitems\\goldenvein\\gold_") + look);
    }
    sparkles = NewVeinEffect("data\\particles\\treasure_spark.pyro",
                             "Objects\\GoldenVein\\particles", "gold sparkles");
    gleam = NewVeinEffect("data\\particles\\bear_food_sparks.pyro",
                          "Objects\\GoldenVein\\particles1", "gold gleam");
    dust = NewVeinEffect("data\\particles\\build_dust_small.pyro", "Objects\\GoldenVein\\dust",
                         "gold dust");
    unlocked = revealed = false;
    reveal = progress = 0.0f;
    outlineIndex = 0;
    RefreshLevelWalkGrid();
    selectable = false;
    acceptsTouch = true;
    goalLink = LevelGoal(kGoldGoal);
    goalBound = true;
}

void GoldenVein::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(gGame->currentScreen, sparkles);
    GameScreen::Add(gGame->currentScreen, gleam);
    GameScreen::Add(gGame->currentScreen, dust);
}

void GoldenVein::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(gGame->currentScreen, sparkles);
    GameScreen::Remove(gGame->currentScreen, gleam);
    GameScreen::Remove(gGame->currentScreen, dust);
}

void GoldenVein::Update(float dt)
{
    MapObject::Update(dt);
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    sparkles->anchor = centre;
    gleam->anchor = centre;
    dust->anchor = centre;
    // Once picking has moved progress off 0 the reveal stands still. Without this return the block
    // below would make the vein selectable again during the work, because reveal is still 1 while
    // OnPickStarted has cleared selectable.
    if (progress != 0.0f) {
        return;
    }
    // The fade takes one second either way. From 0.9 a step of 0.25 is clamped to exactly 1, and
    // the equality test below relies on that.
    reveal = std::clamp(reveal + (revealed ? dt : -dt), 0.0f, 1.0f);
    // Testing !selectable keeps this to the moment of change, so the effects are not started anew
    // at each update.
    if (reveal == 1.0f && !selectable && unlocked) {
        selectable = hoverHighlight = true;
        SetHighlighted(0);
        StartShining();
    }
}

void GoldenVein::StartShining()
{
    sparkles->Start(0.0f);
    gleam->Start(0.0f);
}

void GoldenVein::Reveal()
{
    revealed = true;
    // An unlocked vein shines at once, before its gold has faded in. A locked one gets the fade
    // without the effects, and Update starts them if it is unlocked later.
    if (unlocked) {
        StartShining();
    }
}

void GoldenVein::UpdateBounds()
{
    FitToSprite(PlacedPosition(), stoneImage.Get());
}

void GoldenVein::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    if (stoneImage) {
        stoneImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(1.0f - progress)));
    }
    if (goldImage) {
        // The gold fades with the stone and with its own reveal: at progress 0.25 and reveal 0.5
        // the stone has opacity 0.75 and the gold 0.375. At progress 1 both are gone.
        goldImage->Draw(renderer, at,
                        Color::White.WithAlpha(AlphaFactor((1.0f - progress) * reveal)));
    }
    sparkles->DrawParticles(renderer);
    gleam->DrawParticles(renderer);
    dust->DrawParticles(renderer);
}

void GoldenVein::DoAction()
{
    WorkStep pick;
    pick.action = String("pick");
    pick.duration = actionInfo->TimeCost;
    pick.onStart = Delegate(ownIndex, &GoldenVein::OnPickStarted);
    pick.onProgress = Delegate(ownIndex, &GoldenVein::OnPickProgress);
    pick.onFinish = Delegate(ownIndex, &GoldenVein::OnPickFinished);
    pick.carryTo = Level::Current()->mainBuilding;
    pick.idleBeforeCarry = true;
    OrderStandardJob(*this, *actionInfo, pick);
}

void GoldenVein::OnPickStarted(Handle)
{
    sparkles->Stop();
    gleam->Stop();
    dust->Start(0.0f);
    // Cleared so that the vein cannot be chosen again while it is being worked; OnPickFinished
    // does not set it back.
    selectable = hoverHighlight = false;
}

void GoldenVein::OnPickProgress(Handle task)
{
    workProgress = progress = StepFraction(task);
}

void GoldenVein::OnPickFinished(Handle)
{
    // The two values part here: workProgress returns to -1 because the work is over, while
    // progress stays at 1 to keep the pictures invisible and the reveal in Update stopped.
    workProgress = -1.0f;
    progress = 1.0f;
    dust->Stop();
    // The index must change before the refresh, or the walk grid would be rebuilt with the area of
    // the unmined vein.
    outlineIndex = kMinedArea;
    RefreshLevelWalkGrid();
    AdvanceGoal(goalLink, Handle(ownIndex));
}

} // namespace Game
