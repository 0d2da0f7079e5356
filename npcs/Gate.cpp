/*
 * Runs a gate that workers open once, with a fire on each side. DoAction asks Unlocked and either
 * orders the work or explains the refusal. The work's callbacks raise opening from 0, and at
 * exactly 1 Update begins to play the opening animation, while Open has switched the blocking area
 * and ended selection. The decor variant goes through the same Open during Init, with its
 * animation moved straight to the end.
 */
#include "npcs/Gate.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gamedata/TextInfo.h"
#include "gui/GUI.h"
#include "gui/PopUpWindow.h"
#include "hud/GoalItem.h"
#include "objects/Animation.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

constexpr const char* kFireEffect = "data\\particles\\fire_gate.pyro";
constexpr int32_t kDecorVariant = -1;
// The gate's name in the tooltip.
constexpr Color kNameTextColour{0x3d, 0x8d, 0x4a, 0xff};
// Past the whole opening animation.
constexpr float kOpenedTime = 4.0f;

HandleOf<ParticlesObject> GateFire(const char* descriptor)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(
        String(kFireEffect), GameObjectEditor::GetOrCreate(String(descriptor)), false));
}

bool OnLastFrame(const Animation& animation)
{
    // An animation without a sprite counts as finished, so AdvanceAnimation leaves it alone. With
    // 12 frames this turns true at frame 11.
    return !animation.sprite || animation.frame + 1 >= animation.sprite->FrameCount();
}

} // namespace

Gate::Gate(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    Init(type);
}

Gate::~Gate()
{
    rightFire.Release();
    leftFire.Release();
    shadow.Release();
    rightPart.Release();
    leftPart.Release();
    gateAnimation.Release();
}

void Gate::Init(ObjectEditor* type)
{
    if (selectionRing) {
        selectionRing->big = true;
    }
    opening = 0.0f;
    outlineIndex = kShutArea;
    RefreshLevelWalkGrid();
    roadObstacle = true;
    gateAnimation = NewAnimation("data\\images\\gates\\tutorialendgate\\gate_animation");
    leftPart = NewAnimation("data\\images\\gates\\tutorialendgate\\gate_left");
    rightPart = NewAnimation("data\\images\\gates\\tutorialendgate\\gate_right");
    shadow = NewAnimation("data\\images\\gates\\tutorialendgate\\shadow");
    leftFire = GateFire("Objects\\Gates\\TurturialEndGate\\FireLeft");
    rightFire = GateFire("Objects\\Gates\\TurturialEndGate\\FireRight");
    actionInfo = &gGame->objectsInfo.TutorialEndGate;
    textKey = String("tutorial end gate info");
    // This has to follow the lines above: StandOpen moves gateAnimation on, so it must exist, and
    // Open overwrites the shut area, the obstacle flag and the opening value set earlier.
    if (type->Variant == kDecorVariant) {
        StandOpen();
    }
    leftFire->Start(0.0f);
    rightFire->Start(0.0f);
    goalLink = LevelGoal(kOpenGateGoal);
    goalBound = true;
}

void Gate::StandOpen()
{
    Open();
    // With one cycle allowed, the 4 seconds added below run past the end and leave the last frame
    // showing instead of starting the animation over.
    gateAnimation->cycleLimit = 1;
    gateAnimation->elapsed += kOpenedTime;
    gateAnimation->previousFrame = gateAnimation->frame;
    gateAnimation->UpdateFrame();
}

void Gate::Open()
{
    opening = 1.0f;
    workProgress = -1.0f;
    // The area index is set before the refresh, as in Init, so that the walk grid is rebuilt with
    // the open area and not the shut one.
    outlineIndex = kOpenArea;
    RefreshLevelWalkGrid();
    roadObstacle = false;
    // An open gate takes no more work, which would only spend the cost again.
    selectable = false;
}

bool Gate::Unlocked() const
{
    // A level without the key goal gives null here, which counts as no key, and the placement's
    // order alone decides: 99 stays locked, 100 opens. A gate with no placement then stays locked.
    const auto* key = ObjectAs<GoalItem>(LevelGoal(kGateKeyGoal));
    const bool keyFound = key != nullptr && key->completed;
    return keyFound ||
           (instanceDescriptor != nullptr && instanceDescriptor->Order >= kKeylessOrder);
}

void Gate::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(gGame->currentScreen, leftFire);
    GameScreen::Add(gGame->currentScreen, rightFire);
}

void Gate::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(gGame->currentScreen, leftFire);
    GameScreen::Remove(gGame->currentScreen, rightFire);
}

void Gate::UpdateBounds()
{
    FitToSprite(PlacedPosition(), gateAnimation.Get());
}

void Gate::Update(float dt)
{
    MapObject::Update(dt);
    // Coming after the base update, the yellow of a locked gate replaces whatever ring colour that
    // update leaves.
    if (!Unlocked() && selectionRing) {
        selectionRing->ringColour = ObjectSelection::Yellow;
    }
    if (opening == 1.0f) {
        AdvanceAnimation(dt);
    }
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    leftFire->anchor = centre;
    rightFire->anchor = centre;
}

void Gate::AdvanceAnimation(float dt)
{
    if (OnLastFrame(*gateAnimation)) {
        return;
    }
    gateAnimation->previousFrame = gateAnimation->frame;
    gateAnimation->elapsed += dt;
    gateAnimation->UpdateFrame();
}

void Gate::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    // While the renderer has a blend state set, just the pictures are drawn and the fires are left
    // out.
    const bool flames = renderer->GetBlendState() == nullptr;
    leftPart->Draw(renderer, at, Color::White);
    // The drawing order gives the depth: the left fire lies over the left part but behind the gate
    // and the right part, while the right fire is drawn last, in front of them.
    if (flames) {
        leftFire->DrawParticles(renderer);
    }
    gateAnimation->Draw(renderer, at, Color::White);
    rightPart->Draw(renderer, at, Color::White);
    if (flames) {
        rightFire->DrawParticles(renderer);
    }
}

void Gate::DoAction()
{
    if (!Unlocked()) {
        ExplainRefusal();
        return;
    }
    WorkStep work = ClearingStep(*actionInfo, "action", false);
    work.workBonus = false;
    work.onStart = Delegate(ownIndex, &MapObject::OnPlainWorkStarted);
    work.onProgress = Delegate(ownIndex, &Gate::OnWorkProgress);
    work.onFinish = Delegate(ownIndex, &Gate::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, work);
}

void Gate::ExplainRefusal()
{
    HideCostIcons();
    // A fraction from 0 to just under 1 means that workers are at the gate, so there is nothing to
    // refuse: 0.4 returns here, while -1, the value for no work, goes on. The causes below are
    // then taken in turn, first an unreachable gate, then a lack of free units.
    if (workProgress >= 0.0f && workProgress != 1.0f) {
        return;
    }
    MarkRefused();
    if (!reachable) {
        UpdateRoutePreview();
        return;
    }
    if (hasFreeUnits) {
        return;
    }
    // The pop-up is made once and then opened again at later refusals.
    if (!noUnitsPopUp) {
        ShowNoUnits();
    }
    noUnitsPopUp->open = true;
    Level* level = Level::Current();
    // Without a level or a GUI the pointer is null and the blinking is skipped, but the pop-up
    // above is already open.
    if (auto* gui = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr) {
        gui->BlinkResourceIcons(false, false, false, false, true);
    }
}

void Gate::ShowTooltip(float dt)
{
    if (actionInfo == nullptr) {
        return;
    }
    const bool locked = !Unlocked();
    // A negative dt asks for a new tooltip: an old one is removed, then a fresh one is made and
    // filled. Other calls just lay out the rows, so a negative call must come first, as the pop-up
    // is dereferenced below.
    if (dt < 0.0f) {
        if (tooltipPopUp) {
            RemoveTooltipPopUp();
        }
        MakePopUp(tooltipPopUp, PopUpWindow::kForever);
        ShowCostIcons(locked ? gGame->stringsInfo.GetString(String("gate profit info")) : WString(),
                      WString());
        tooltipPopUp->open = true;
    }
    PopUpWindow& popUp = *tooltipPopUp;
    if (locked && popUp.rows.Count() > 1) {
        float halfLine = 0.0f;
        const float lineStep = popUp.LineStep(halfLine);
        PopUpWindow::PlaceRowItems(lineStep + halfLine, dt, popUp.rows.At(1));
    }
    // ShowCostIcons adds two rows even when there is no text, so the count given here is what
    // leaves the empty second row out for an unlocked gate.
    FinishRows(popUp, locked ? 2 : 1, dt);
}

void Gate::ShowCostIcons(const WString& text, const WString&)
{
    if (!tooltipPopUp) {
        return;
    }
    PopUpWindow& popUp = *tooltipPopUp;
    popUp.rows.Clear();
    // Both rows are added whatever the text, so that At(1) is valid here.
    popUp.rows.Add(Array<Handle>());
    popUp.rows.Add(Array<Handle>());
    const WString name = gGame->stringsInfo.GetString(textKey);
    popUp.rows.At(0).Add(New<TextInfo>(name, gGame->defaultFont, 0, 0, kNameTextColour));
    if (!text.IsEmpty()) {
        popUp.rows.At(1).Add(New<TextInfo>(text, gGame->defaultFont, 0, 0, kNormalTextColour));
    }
}

void Gate::OnWorkProgress(Handle step)
{
    // Halfway through the work both values are 0.5, and since Update waits for exactly 1 the gate
    // does not move yet.
    opening = workProgress = StepFraction(step);
}

void Gate::OnWorkFinished(Handle)
{
    // Open sets opening to exactly 1, which lets Update play the animation, and puts workProgress
    // back to -1. The goal link is released only after AdvanceGoal has used it.
    Open();
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    PlayEffectSound("big_gate_open", {x, y});
}

} // namespace Game
