/*
 * Runs a chest from its appearance to the spilling of its tokens. A secret one starts inactive and
 * unusable until Reveal; one that is not secret is active from Init. DoAction orders the opening
 * job, whose callbacks bring openProgress to 1 and spawn the tokens, and from then on Update plays
 * the lid. Update also moves the fade, offers the chest to the bear, announces a revealed secret
 * and counts down to making an opened one inactive. The members active, openProgress, revealTime
 * and hideCountdown carry the state between these steps.
 */
#include "npcs/TreasureChest.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "hud/ArrowIcon.h"
#include "npcs/DruidBear.h"
#include "npcs/DruidBearPlayground.h"
#include "npcs/TreasureFood.h"
#include "npcs/TreasureKey.h"
#include "npcs/TreasureSilver.h"
#include "npcs/TreasureStone.h"
#include "npcs/TreasureWood.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>

namespace Game {

namespace {

// The token of a list entry; other kinds make nothing.
void SpawnChestToken(int32_t kind, const Handle& chest, float delay)
{
    // A token adds itself to the current screen in the Treasure constructor, so the result of New
    // isn't kept.
    switch (kind) {
    case 0:
        New<TreasureFood>(chest, delay);
        break;
    case 1:
        New<TreasureWood>(chest, delay);
        break;
    case 2:
        New<TreasureStone>(chest, delay);
        break;
    case 3:
        New<TreasureSilver>(chest, delay);
        break;
    default:
        if (const std::optional<int32_t> key = TreasureChest::KeyVariantOf(kind)) {
            New<TreasureKey>(chest, *key, delay);
        }
        break;
    }
}

} // namespace

std::optional<int32_t> TreasureChest::KeyVariantOf(int32_t treasure)
{
    constexpr int32_t kGateKey = 4;
    constexpr int32_t kQuestTreasure = 5;
    if (treasure < kGateKey || treasure > kQuestTreasure) {
        return std::nullopt;
    }
    // Entry 4 gives variant 0 and entry 5 variant 1.
    return treasure - kGateKey;
}

TreasureChest::TreasureChest(ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

TreasureChest::~TreasureChest()
{
    arrow.Release();
    sparkle.Release();
    image.Release();
}

void TreasureChest::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    const bool mirrored = type->Variant == 2;
    image = New<Animation>();
    image->Load(String(kImage), mirrored);
    sparkle = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\treasure_spark.pyro"),
        GameObjectEditor::GetOrCreate(String(mirrored ? "Objects\\TreasureChest_flip\\Particles"
                                                      : "Objects\\TreasureChest\\Particles")),
        false, WString(u"treasure sparkle")));
    // Chests side by side do not sparkle in step.
    sparkle->Update(static_cast<float>(Random::Int(0, 3)));
    sparkle->Start(0.0f);
    active = true;
    openProgress = 0.0f;
    fade = 1.0f;
    outlineIndex = kClosedArea;
    RefreshLevelWalkGrid();
    reachable = true;
    actionInfo = &gGame->objectsInfo.TreasureChestNormal;
    textKey = String("treasure chest normal info");
    hideCountdown = -1.0f;
    revealTime = 1.0f;
    if (IsSecret()) {
        active = false;
        fade = 0.0f;
        SetUsable(false);
    }
    arrow = New<ArrowIcon>();
    goalBound = true;
    goalLink = LevelGoal(kGoal);
}

bool TreasureChest::IsSecret() const
{
    return instanceDescriptor != nullptr && instanceDescriptor->Decor;
}

void TreasureChest::SetUsable(bool on)
{
    reachable = acceptsTouch = hoverHighlight = selectable = on;
}

void TreasureChest::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(gGame->currentScreen, sparkle);
    GameScreen::Add(screen, arrow);
}

void TreasureChest::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(gGame->currentScreen, sparkle);
    GameScreen::Remove(screen, arrow);
}

void TreasureChest::Reveal(float fadeTime)
{
    if (active) {
        return;
    }
    active = true;
    SetUsable(true);
    // fadeTime must be above 0, or Update leaves fade where it is. With 2 seconds the chest passes
    // the announcing mark of 0.85 after about 1.7.
    revealTime = fadeTime;
    OfferToBear();
}

void TreasureChest::OfferToBear()
{
    // Set even when no playground or bear is found, so Update makes the offer just once and
    // doesn't repeat the one made by Reveal.
    offeredToBear = true;
    const Level* level = Level::Current();
    const auto* playground =
        level != nullptr ? ObjectAs<DruidBearPlayground>(level->bearPlayground) : nullptr;
    if (playground != nullptr && playground->bear) {
        playground->bear->digList.Add(Handle(ownIndex));
    }
}

void TreasureChest::DoAction()
{
    WorkStep open;
    open.action = String("action");
    open.duration = actionInfo->TimeCost;
    open.onStart = Delegate(ownIndex, &TreasureChest::OnOpenStarted);
    open.onProgress = Delegate(ownIndex, &TreasureChest::OnOpenProgress);
    open.onFinish = Delegate(ownIndex, &TreasureChest::OnOpened);
    OrderStandardJob(*this, *actionInfo, open);
}

void TreasureChest::OnOpenStarted(Handle)
{
    // Stays off after the opening too, since OnOpened does not restore it.
    selectable = false;
}

void TreasureChest::OnOpenProgress(Handle task)
{
    workProgress = openProgress = StepFraction(task);
}

void TreasureChest::OnOpened(Handle)
{
    // Exactly 1, because Update starts the lid on an equality test.
    openProgress = 1.0f;
    workProgress = -1.0f;
    outlineIndex = kOpenArea;
    RefreshLevelWalkGrid();
    reachable = false;
    SpawnTreasures();
    sparkle->Stop();
    if (IsSecret()) {
        hideCountdown = kHideSeconds;
    }
    PlayEffectSound("chest_open", {x, y});
}

void TreasureChest::SpawnTreasures()
{
    if (instanceDescriptor != nullptr) {
        const Array<int32_t>& list = instanceDescriptor->Treasures;
        for (int32_t i = 0; i < list.Count(); ++i) {
            // The delays keep the list's order: the first entry leaves at once, the third after
            // 0.2 seconds.
            SpawnChestToken(list.At(i), Handle(ownIndex), static_cast<float>(i) * kTokenSpacing);
        }
    }
    goalLink.Release();
}

void TreasureChest::Update(float dt)
{
    MapObject::Update(dt);
    if (revealTime > 0.0f) {
        fade = std::clamp(fade + (active ? dt : -dt) / revealTime, 0.0f, 1.0f);
    }
    if (openProgress == 1.0f && active) {
        AdvanceLid(dt);
    }
    sparkle->anchor = {x + w / 2.0f, y + h / 2.0f};
    // A secret chest whose countdown has run out skips the rest, so it is neither offered nor
    // announced.
    if (!RunHideCountdown(dt)) {
        return;
    }
    if (active && !offeredToBear && openProgress == 0.0f) {
        OfferToBear();
    }
    if (active && fade > kAnnounceFade && revealTime > 0.0f && IsSecret()) {
        Announce();
    }
}

void TreasureChest::AdvanceLid(float dt)
{
    const int32_t last = image->sprite ? image->sprite->FrameCount() - 1 : 0;
    // Time is fed only until the last frame, so the lid stays up rather than starting over.
    // Without a sprite last is 0, and a frame of 0 stays put.
    if (image->frame < last) {
        image->elapsed += dt;
        image->UpdateFrame();
    }
}

// False once a hidden chest is done for this frame.
bool TreasureChest::RunHideCountdown(float dt)
{
    // The -1 has to be kept away from the clamp, which would make it 0 and so end the countdown at
    // once. The clamp also lets the test below compare with exactly 0.
    if (IsSecret() && hideCountdown != -1.0f) {
        hideCountdown = std::clamp(hideCountdown - dt, 0.0f, kMaxHideSeconds);
    }
    if (hideCountdown != 0.0f) {
        return true;
    }
    if (active) {
        active = false;
        SetUsable(false);
    }
    return active;
}

void TreasureChest::Announce()
{
    const FloatPoint at = PlacedPosition();
    // Hot spots are fractions of the chest's size. For a chest of 80 by 60 at (200, 300) with both
    // at 0.5, and an arrow of 20 by 40, the arrow goes to (230, 260), its lower edge 30 above the
    // spot.
    arrow->Show(0.0f, {at.x + typeDescriptor->HotSpotX * w - arrow->w / 2.0f,
                       at.y + typeDescriptor->HotSpotY * h - (arrow->h + kArrowLift)});
    PlayEffectSound("secret_found", at);
    // Update announces only while revealTime is above 0, so the next frame does not announce
    // again.
    revealTime = -1.0f;
}

void TreasureChest::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void TreasureChest::Draw(Renderer* renderer)
{
    if (image->sprite && image->sprite->FrameCount() > 0) {
        image->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(fade));
    }
    sparkle->DrawParticles(renderer);
}

} // namespace Game
