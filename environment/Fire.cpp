/*
 * Takes a fire place from laid to lit, burning and out again. The constructor gives every fire the
 * camp fire's look and SetUpVariant then overrides what differs. DoAction orders the work, whose
 * callbacks load the countdown, light the fire and report the result. Update derives the flames,
 * light level, snow and burning out from the lit flag, so whatever changes that flag needs to do
 * nothing else for them.
 */
#include "environment/Fire.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

using SettingsField = MetadataNative::FireSettings MetadataNative::OtherSettingsFields::*;

// One look per row. The settings member pointer names a record without needing the metadata at
// compile time; it is resolved when a fire is made.
struct FireLook {
    int32_t variant;
    // Null: no picture (the empty fire shows only flames and light).
    const char* empty;
    // Null under the same condition as the empty picture.
    const char* laid;
    const char* flames;
    SettingsField settings;
};

constexpr const char* kFireEffect = "data\\particles\\fire.pyro";
constexpr int32_t kCampFire = 0;
constexpr int32_t kSignalFire = 101;
// Lit and at full light from the moment it is made.
constexpr int32_t kBurningFire = 1;
// Shows the laid picture but starts unlit.
constexpr int32_t kLaidFire = 10;
// Lit from the start as well, but its light level climbs from 0.
constexpr int32_t kLitFire = 11;
constexpr int32_t kFirstTorch = 200;

// The camp fire's look; the fires of variants 1, 10 and 11 share it.
constexpr FireLook kCampLook = {kCampFire, "data\\images\\objects\\fire\\empty",
                                "data\\images\\objects\\fire\\fire", "Objects\\Fire\\Particles",
                                &MetadataNative::OtherSettingsFields::FireSettings};

// Apart from the signal fire, the rows with pictures name the same one for empty and laid, so
// lighting them changes only flames and light.
constexpr FireLook kOwnLooks[] = {
    {kSignalFire, "data\\images\\objects\\fire\\empty_big", "data\\images\\objects\\fire\\fire_big",
     "Objects\\FireBig\\Particles", &MetadataNative::OtherSettingsFields::SignalFireSettings},
    {200, "data\\images\\objects\\fire\\torch", "data\\images\\objects\\fire\\torch",
     "Objects\\torch\\Particles", &MetadataNative::OtherSettingsFields::TorchSettings},
    {201, "data\\images\\objects\\fire\\torch_reversed",
     "data\\images\\objects\\fire\\torch_reversed", "Objects\\torch_reversed\\Particles",
     &MetadataNative::OtherSettingsFields::TorchReversedSettings},
    {202, nullptr, nullptr, "Objects\\empty_fire\\Particles",
     &MetadataNative::OtherSettingsFields::EmptyFireSettings},
    {300, "data\\images\\objects\\fire\\Tourch_aztec_nw",
     "data\\images\\objects\\fire\\Tourch_aztec_nw", "Objects\\Tourch_aztec_nw\\Particles",
     &MetadataNative::OtherSettingsFields::TorchAztecNW},
    {301, "data\\images\\objects\\fire\\Tourch_aztec_s",
     "data\\images\\objects\\fire\\Tourch_aztec_s", "Objects\\Tourch_aztec_s\\Particles",
     &MetadataNative::OtherSettingsFields::TorchAztecS},
    {302, "data\\images\\objects\\fire\\Tourch_aztec_se",
     "data\\images\\objects\\fire\\Tourch_aztec_se", "Objects\\Tourch_aztec_se\\Particles",
     &MetadataNative::OtherSettingsFields::TorchAztecSE},
    {303, "data\\images\\objects\\fire\\Tourch_aztec_sw",
     "data\\images\\objects\\fire\\Tourch_aztec_sw", "Objects\\Tourch_aztec_sw\\Particles",
     &MetadataNative::OtherSettingsFields::TorchAztecSW},
    {304, "data\\images\\objects\\fire\\Tourch_aztec_w",
     "data\\images\\objects\\fire\\Tourch_aztec_w", "Objects\\Tourch_aztec_w\\Particles",
     &MetadataNative::OtherSettingsFields::TorchAztecW},
};

// The result points into the constant table and needs no release. Null means that the variant has
// no row, which holds for 0, 1, 10 and 11 too.
const FireLook* OwnLook(int32_t variant)
{
    const auto* found = std::find_if(std::begin(kOwnLooks), std::end(kOwnLooks),
                                     [&](const FireLook& look) { return look.variant == variant; });
    return found != std::end(kOwnLooks) ? found : nullptr;
}

// Every variant without its own set-up is a camp fire.
int32_t BehavesAs(int32_t variant)
{
    // Variant 101 stays 101, while an unlisted one such as 7 becomes 0.
    const bool known = variant == kBurningFire || variant == kLaidFire || variant == kLitFire ||
                       OwnLook(variant) != nullptr;
    return known ? variant : kCampFire;
}

HandleOf<Animation> ImageOrNone(const char* path)
{
    return path != nullptr ? NewAnimation(path) : HandleOf<Animation>();
}

// Flames are warmed up so that fires do not flicker in step.
constexpr float kLatestWarmUp = 3.0f;
// Lit from this share of the work on.
constexpr float kLightingShare = 0.6f;
constexpr float kLightRate = 0.5f;
constexpr float kSnowRate = 0.25f;
// Light sources brighten the night past this light level.
constexpr float kLightSourceLevel = 0.75f;
// The empty fire's bounds, at its placement.
constexpr float kNoPictureSide = 20.0f;
// The blocking areas: 0 around the fire place, 1 while it burns.
constexpr int32_t kOutArea = 0;
constexpr int32_t kBurningArea = 1;
constexpr int32_t kSnowLayer = -6;
constexpr int32_t kSnowPlaceLayer = -7;

} // namespace

Fire::Fire(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    // Everything later tests this mapped value, not the type's own variant.
    variant = BehavesAs(type->Variant);
    actionInfo = &gGame->objectsInfo.Fire;
    textKey = String("fire info");
    emptyImage = NewAnimation(kCampLook.empty);
    laidImage = NewAnimation(kCampLook.laid);
    settings = New<Metadata::FireSettings>(
        &(MetadataNative::Metadata::Instance()->Objects.OtherSettings.*kCampLook.settings));
    busyIcon = NewAnimation("data\\images\\gui\\icons\\chop_load");
    busyIconAnchor = {0.5f, 0.2f};
    SetFlames(kCampLook.flames, kFireEffect);
    flickerPhase = Random::Float(0.0f, Math::Pi);
    goalLink = LevelGoal(kCampFireGoal);
    goalBound = true;
    SetSnow("data\\images\\objects\\fire\\snow", "data\\images\\objects\\fire\\snow_place");
    layer = -5;
    // Has to run after the camp fire defaults, which it partly replaces, and before the snow
    // overlays are wired up below, because the signal fire makes new ones.
    SetUpVariant();
    if (snow) {
        // The overlays read their placement from descriptors stored inside this fire, so they must
        // not be used after it is gone.
        snow->instanceDescriptor = &snowDescriptor;
        snow->layer = kSnowLayer;
        snow->acceptsTouch = false;
    }
    if (snowPlace) {
        snowPlace->instanceDescriptor = &snowPlaceDescriptor;
        snowPlace->layer = kSnowPlaceLayer;
        snowPlace->acceptsTouch = false;
    }
    snowLevel = 1.0f;
}

Fire::~Fire()
{
    settings.Release();
    snowPlace.Release();
    snow.Release();
    flames.Release();
    laidImage.Release();
    emptyImage.Release();
}

// Replaces the flames made before. Call it only before OnAdd: that puts the current effect on the
// screen, and OnRemove takes off whatever the handle names by then.
void Fire::SetFlames(const char* descriptor, const char* effect)
{
    flames = HandleOf<ParticlesObject>(NewParticlesObject(
        String(effect), GameObjectEditor::GetOrCreate(String(descriptor)), false));
    flames->Update(Random::Float(0.0f, kLatestWarmUp));
}

void Fire::SetSnow(const char* cap, const char* place)
{
    snow = New<AnimationObject>(cap);
    snowPlace = New<AnimationObject>(place);
}

// Variants 1, 10 and 11 keep the camp fire's pictures and change only their state. Those with a
// row in kOwnLooks get new pictures, flames and settings, and all of these but the signal fire are
// then treated as torches.
void Fire::SetUpVariant()
{
    if (variant == kBurningFire || variant == kLaidFire || variant == kLitFire) {
        showsEmpty = false;
        selectable = acceptsTouch = false;
        lit = variant != kLaidFire;
        if (variant == kBurningFire) {
            lightLevel = 1.0f;
            glowing = true;
            outlineIndex = kBurningArea;
            // It burns already, so it gives up its link to the camp fire goal.
            goalLink.Release();
            goalBound = false;
        }
        return;
    }
    const FireLook* look = OwnLook(variant);
    // Only the plain camp fire gets here without a row, and it keeps the defaults.
    if (look == nullptr) {
        return;
    }
    emptyImage = ImageOrNone(look->empty);
    laidImage = ImageOrNone(look->laid);
    SetFlames(look->flames, kFireEffect);
    settings = New<Metadata::FireSettings>(
        &(MetadataNative::Metadata::Instance()->Objects.OtherSettings.*look->settings));
    if (variant == kSignalFire) {
        SetSnow("data\\images\\objects\\fire\\snow_big",
                "data\\images\\objects\\fire\\snow_place_big");
        // Replaces the flames made a few lines above, keeping their descriptor but using the
        // bigger effect.
        SetFlames(look->flames, "data\\particles\\fire_big.pyro");
        actionInfo = &gGame->objectsInfo.BigFire;
        textKey = String("big fire info");
        goalLink = LevelGoal(kSignalFireGoal);
        return;
    }
    ApplyTorchState();
}

void Fire::ApplyTorchState()
{
    selectable = acceptsTouch = false;
    layer = 0;
    // The placement's Order serves as the starting state here: -1 means lit, while another value
    // or a missing placement means out.
    lit = instanceDescriptor != nullptr && instanceDescriptor->Order == -1;
}

bool Fire::BurnsOut() const
{
    return variant == kCampFire || variant == kSignalFire;
}

void Fire::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    // The flames and the snow overlays are separate objects on the screen, so OnRemove has to take
    // off the same set.
    GameScreen::Add(gGame->currentScreen, flames);
    for (const HandleOf<AnimationObject>* overlay : {&snow, &snowPlace}) {
        if (*overlay) {
            GameScreen::Add(gGame->currentScreen, *overlay);
        }
    }
}

void Fire::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(gGame->currentScreen, flames);
    for (const HandleOf<AnimationObject>* overlay : {&snow, &snowPlace}) {
        if (*overlay) {
            GameScreen::Remove(gGame->currentScreen, *overlay);
        }
    }
}

void Fire::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    if (emptyImage) {
        FitToSprite(at, emptyImage.Get());
    } else {
        x = at.x;
        y = at.y;
        w = h = kNoPictureSide;
    }
    // Both overlays follow the fire at the offset from its settings: placed at X 100 with an
    // offset of -5, they stand at 95. Without a placement the offset is applied to 0.
    const int32_t placedX = instanceDescriptor != nullptr ? instanceDescriptor->X : 0;
    const int32_t placedY = instanceDescriptor != nullptr ? instanceDescriptor->Y : 0;
    for (GameObjectEditor* overlay : {&snowDescriptor, &snowPlaceDescriptor}) {
        overlay->X = placedX + settings->record->SnowOffset.x;
        overlay->Y = placedY + settings->record->SnowOffset.y;
    }
}

void Fire::DoAction()
{
    // A fire that burns takes no new order; once it has gone out it can be lit again.
    if (lit) {
        return;
    }
    WorkStep work = ClearingStep(*actionInfo, "action", false);
    work.onStart = Delegate(ownIndex, &Fire::OnWorkStarted);
    work.onProgress = Delegate(ownIndex, &Fire::OnWorkProgress);
    work.onFinish = Delegate(ownIndex, &Fire::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, work);
}

void Fire::OnWorkStarted(Handle)
{
    showsEmpty = false;
    // Update counts down from here on, lit or not, so the time spent on lighting comes off the
    // burning time. Where the level disables fire timing, the value stays as loaded.
    burnCountdown = static_cast<float>(gGame->objectsInfo.Fire.DemolitionTimeCost);
}

void Fire::OnWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
    // Progress of exactly 0.6 is not enough, 0.61 is. The sound is tied to the change from unlit
    // to lit, so later progress reports do not repeat it.
    if (workProgress > kLightingShare) {
        if (!lit) {
            PlayEffectSound("fire_start", {x, y});
        }
        lit = true;
    }
}

void Fire::OnWorkFinished(Handle)
{
    // Set again so that the fire burns even if no progress report passed the lighting share.
    lit = true;
    workProgress = -1.0f;
    // Changed before the walk grid is refreshed, so that the refresh finds the burning area in
    // place.
    outlineIndex = kBurningArea;
    RefreshLevelWalkGrid();
    ReportExperience(String("action_light_my_fire"));
    // The link is released after the first count, so lighting the fire again does not advance the
    // goal twice.
    if (goalLink) {
        AdvanceGoal(goalLink, Handle(ownIndex));
        goalLink.Release();
    }
    PlayWorkFinishSound({x, y});
}

// Leaves showsEmpty alone, so the laid picture stays. The countdown rests at 0 until new work
// loads it again.
void Fire::GoOut()
{
    lit = false;
    outlineIndex = kOutArea;
    RefreshLevelWalkGrid();
}

void Fire::Update(float dt)
{
    MapObject::Update(dt);
    const bool timed = !MetadataNative::Metadata::Instance()->Level.FireTimingDisabled;
    if (burnCountdown >= 0.0f && timed) {
        // Stops at exactly 0, which the equality test below depends on. A value of -1 means no
        // countdown and is left as it is, so such a fire does not burn out.
        burnCountdown = std::max(burnCountdown - dt, 0.0f);
    }
    selectable = !lit;
    // Uses the light level left by the previous update, as the new one is worked out further down.
    glowing = lit && lightLevel > kLightSourceLevel;
    if (!BurnsOut()) {
        selectable = false;
    } else if (lit && burnCountdown == 0.0f) {
        // Called before the flames are handled, so they stop in this same update.
        GoOut();
    }
    // Keeps the flames in the middle of the bounds: with x 100 and w 40 they stand at 120.
    flames->anchor = {x + w / 2.0f, y + h / 2.0f};
    if (lit) {
        flames->Start(0.0f);
    } else {
        flames->Stop();
    }
    flickerPhase += dt;
    // At 0.5 per second the light needs 2 seconds from 0 to 1 and passes the glow level of 0.75
    // after 1.5. Snow at 0.25 per second takes 4 seconds to melt or return.
    lightLevel = std::clamp(lightLevel + (lit ? kLightRate : -kLightRate) * dt, 0.0f, 1.0f);
    snowLevel = std::clamp(snowLevel + (lit ? -kSnowRate : kSnowRate) * dt, 0.0f, 1.0f);
    if (snow) {
        const bool snowy = instanceDescriptor != nullptr && instanceDescriptor->Snow;
        // A snow level of 0.5 gives an alpha of 127. Only the cap fades with the fire; the place
        // picture is merely hidden where the placement has no snow.
        snow->colour.a = snowy ? static_cast<uint8_t>(snowLevel * 255.0f) : 0;
        if (!snowy && snowPlace) {
            snowPlace->colour.a = 0;
        }
    }
}

void Fire::Draw(Renderer* renderer)
{
    const HandleOf<Animation>& image = showsEmpty ? emptyImage : laidImage;
    if (image) {
        image->Draw(renderer, PlacedPosition(), Color::White);
    }
    // With a blend state set, only the picture is drawn.
    if (renderer->GetBlendState() == nullptr) {
        flames->DrawParticles(renderer);
    }
}

void Fire::DrawLight(Renderer* renderer)
{
    // Tests the level and not the lit flag, so the light still fades for up to 2 seconds after the
    // fire goes out.
    if (lightLevel <= 0.0f) {
        return;
    }
    const float range = instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f;
    const FloatPoint offset{static_cast<float>(settings->record->LightOffset.x),
                            static_cast<float>(settings->record->LightOffset.y)};
    DrawFireLightAt(renderer, {flames->x + offset.x, flames->y + offset.y}, range, lightLevel,
                    lightLevel);
}

} // namespace Game
