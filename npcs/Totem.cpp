/*
 * Lights a totem through one druid cast and carries out what follows from it. Init picks the
 * pictures, colour and settings record by kind and disables the totem's secret paths. When the
 * cast starts, the path effects appear and the wisps pass to the next totem in order; when it
 * finishes, nearby hidden things are revealed, the goal advances and the paths are enabled. The
 * shared state is activation, which stays at 1 after the cast: it blocks a second cast, drives the
 * drawing and lets glow rise in Update.
 */
#include "npcs/Totem.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/graphics/BlendState.h"
#include "engine/sound/Sound.h"
#include "environment/ParticlesObject.h"
#include "environment/Wisps.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Renderer.h"
#include "hud/SecretPathApearringEffect.h"
#include "metadata/wrappers/TotemSettings.h"
#include "npcs/CaveDoor.h"
#include "npcs/GoldenVein.h"
#include "npcs/HiddenObject.h"
#include "npcs/TreasureChest.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

using TotemRecord = MetadataNative::TotemSettings MetadataNative::OtherSettingsFields::*;

// One row of fixed data per kind. The record is a pointer to member, so a row can name its
// settings field without needing the loaded metadata to exist yet.
struct TotemKind {
    int32_t kind;
    TotemRecord record;
    const char* image;
    // The overlays are named after it: prefix + "_moss", "_stone" and, for
    // the elemental kinds, "_shadow", "_snow" and "_totem_active".
    const char* prefix;
    bool elemental;
    Color colour;
    const char* textKey;
    // Indian kinds: the light-up effect's descriptor.
    const char* lightUp;
};

using Fields = MetadataNative::OtherSettingsFields;
constexpr Color kTotemBlue{0, 0, 255, 255};
constexpr Color kTotemRed{255, 0, 0, 255};
constexpr Color kTotemYellow{255, 255, 0, 255};
constexpr Color kTotemGreen{0, 255, 0, 255};

// Kinds 10 and 11 share one set of pictures, and 12 and 13 another. Within a pair, the settings
// record, colour, text and light-up effect tell them apart.
const TotemKind kTotemKinds[] = {
    {0, &Fields::Water_totem, "water_totem", "water", true, kTotemBlue,
     "innactive water totem info", nullptr},
    {1, &Fields::Fire_totem, "fire_totem", "fire", true, kTotemRed, "innactive fire totem info",
     nullptr},
    {2, &Fields::Air_totem, "air_totem", "air", true, kTotemYellow, "innactive air totem info",
     nullptr},
    {3, &Fields::Nature_totem, "nature_totem", "nature", true, kTotemGreen,
     "innactive nature totem info", nullptr},
    {10, &Fields::Indian_totem_red, "indian_totem_0", "indian_totem_0", false, kTotemRed,
     "innactive fire totem info", "Objects\\Totem_0\\lightup"},
    {11, &Fields::Indian_totem_green, "indian_totem_0", "indian_totem_0", false, kTotemGreen,
     "innactive nature totem info", "Objects\\Totem_1\\lightup"},
    {12, &Fields::Indian_totem_blue, "indian_totem_1", "indian_totem_1", false, kTotemBlue,
     "innactive water totem info", "Objects\\Totem_2\\lightup"},
    {13, &Fields::Indian_totem_yellow, "indian_totem_1", "indian_totem_1", false, kTotemYellow,
     "innactive air totem info", "Objects\\Totem_3\\lightup"},
};

// An unknown kind looks like the nature totem, in white light.
constexpr TotemKind kOtherTotem = {-1,
                                   &Fields::Nature_totem,
                                   "nature_totem",
                                   "nature",
                                   true,
                                   Color{255, 255, 255, 255},
                                   "innactive nature totem info",
                                   nullptr};

// Never fails: kind 12 gives the blue row, while an unlisted kind such as 7 falls back to
// kOtherTotem. The reference is to constant data, so callers may keep it.
const TotemKind& KindOf(int32_t kind)
{
    const auto* found = std::find_if(std::begin(kTotemKinds), std::end(kTotemKinds),
                                     [kind](const TotemKind& row) { return row.kind == kind; });
    return found != std::end(kTotemKinds) ? *found : kOtherTotem;
}

// The prefix "water" with the suffix "_moss" gives water_moss in the totem folder.
HandleOf<Animation> TotemPicture(const char* prefix, const char* suffix)
{
    return NewAnimation(String(Totem::kFolder) + String(prefix) + String(suffix));
}

LevelMap* TotemGrid()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
}

// How long a hidden thing takes to come out: the chime that goes with it.
float SecretFoundSeconds()
{
    const EngineRef<SoundSample> sound = Resources::GetSound(String("secret_path_found"));
    // Without the sound the time is 0, so callers need no separate check.
    return sound ? sndGetDuration(sound->sound) : 0.0f;
}

// Distances are measured between these points, not between placed corners, so sprites of different
// sizes compare fairly.
FloatPoint ReferenceAt(const GameObject& object, const FloatPoint& at)
{
    const FloatPoint hotSpot = object.GetHotSpot();
    return {at.x + hotSpot.x, at.y + hotSpot.y};
}

// The share must lie within 0 to 1, because the cast wraps instead of clamping. 0.5 gives 127, but
// 1.01 would give 257 and wrap to 1.
uint8_t ByteOf(float share)
{
    return static_cast<uint8_t>(static_cast<int32_t>(share * 255.0f));
}

} // namespace

Totem::Totem(const ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

Totem::~Totem()
{
    settings.Release();
    stoneImage.Release();
    totemImage.Release();
    shadowImage.Release();
    activeImage.Release();
    mossImage.Release();
    snowImage.Release();
    lightImage.Release();
    wisps.Release();
    lightUp.Release();
}

void Totem::Init(const ObjectEditor* type, GameObjectEditor* instance)
{
    usesDruids = true;
    const TotemKind& kind = KindOf(type->Variant);
    totemImage = TotemPicture(kind.image, "");
    mossImage = TotemPicture(kind.prefix, "_moss");
    stoneImage = TotemPicture(kind.prefix, "_stone");
    if (kind.elemental) {
        shadowImage = TotemPicture(kind.prefix, "_shadow");
        activeImage = TotemPicture(kind.prefix, "_totem_active");
        snowImage = TotemPicture(kind.prefix, "_snow");
    }
    colour = kind.colour;
    Handle record;
    // The kind's pointer to member selects one record inside the shared metadata. The settings
    // wrapper is built from the handle before the local handle is released.
    Metadata::TotemSettings::NewHandle(
        record, &(MetadataNative::Metadata::Instance()->Objects.OtherSettings.*kind.record));
    settings = HandleOf<Metadata::TotemSettings>(record);
    record.Release();
    textKey = String(kind.textKey);
    if (kind.lightUp != nullptr) {
        lightUp = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\totem_lightup.pyro"),
                               GameObjectEditor::GetOrCreate(String(kind.lightUp)), false));
    }
    instanceDescriptor = instance;
    typeDescriptor = const_cast<ObjectEditor*>(type);
    if (instance != nullptr) {
        instance->TypeDescriptor = typeDescriptor;
    }
    activation = glow = 0.0f;
    selectable = hoverHighlight = acceptsTouch = true;
    actionInfo = &gGame->objectsInfo.Totem;
    // Must come after instanceDescriptor is set: SecretPaths reads the tag from it, and without it
    // the list would be empty and the paths would be left as they were.
    SetSecretPathsEnabled(false);
    wisps = New<Wisps>();
    // The totem with order 0 begins the chain. Later ones get their wisps from the cast of the
    // totem before them, in OnWorkStarted.
    wisps->active = instance != nullptr && instance->Order == 0;
    lightImage = TotemPicture("white_light", "");
    goalLink = LevelGoal(kActivateGoal);
    goalBound = true;
}

// Gives an empty list when there is no level map or no instance, so callers can loop over the
// result without checks.
Array<Handle> Totem::SecretPaths() const
{
    Array<Handle> paths;
    LevelMap* map = TotemGrid();
    if (map != nullptr && instanceDescriptor != nullptr) {
        map->FindPathObjectSeries(instanceDescriptor->Tag, paths);
    }
    return paths;
}

void Totem::SetSecretPathsEnabled(bool enabled)
{
    LevelMap* map = TotemGrid();
    for (const Handle& path : SecretPaths()) {
        // The map needs no null test here, since SecretPaths returns entries only when the map
        // exists.
        map->SetPathEnabled(ObjectAs<Spline>(path)->metadata->Name, enabled);
    }
}

void Totem::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(screen, wisps);
    if (lightUp) {
        GameScreen::Add(screen, lightUp);
    }
}

void Totem::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, wisps);
    if (lightUp) {
        GameScreen::Remove(screen, lightUp);
    }
}

void Totem::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    FitToSprite(at, totemImage.Get());
    if (!shadowImage || !shadowImage->sprite) {
        return;
    }
    const FloatRect shadow = shadowImage->sprite->bounds;
    // Right and bottom are taken before x and y move, because x + w must still mean the totem's
    // own edge. With the totem spanning 100 to 140 and the shadow 90 to 130, right is 140, x
    // becomes 90 and w is 50. Moving x first would give 130 and a width of 40. Kinds without a
    // shadow have already returned.
    const float right = std::max(x + w, at.x + shadow.x + shadow.width);
    const float bottom = std::max(y + h, at.y + shadow.y + shadow.height);
    x = std::min(x, at.x + shadow.x);
    y = std::min(y, at.y + shadow.y);
    w = right - x;
    h = bottom - y;
}

void Totem::Update(float dt)
{
    MapObject::Update(dt);
    // Climbs by dt once the totem is lit and falls otherwise, so with a dt of 0.25 it takes four
    // updates to go from 0 to 1. The exact comparison with 1 works because OnWorkFinished assigns
    // that value.
    glow = std::clamp(glow + (activation == 1.0f ? dt : -dt), 0.0f, 1.0f);
    // The totem's size, at the placed point.
    const FloatPoint at = PlacedPosition();
    wisps->w = w;
    wisps->h = h;
    wisps->x = at.x;
    wisps->y = at.y;
    if (typeDescriptor != nullptr && wisps->typeDescriptor != nullptr) {
        wisps->typeDescriptor->HotSpotX = typeDescriptor->HotSpotX;
        wisps->typeDescriptor->HotSpotY = typeDescriptor->HotSpotY;
    }
    wisps->SyncAttachedDepth(Handle(ownIndex), 0.0f);
    wisps->shapeImage = totemImage;
    wisps->firstPoint = settings->GetFirstPoint();
    wisps->secondPoint = settings->GetSecondPoint();
    if (lightUp) {
        lightUp->anchor = {x + w / 2.0f, y + h / 2.0f};
    }
}

void Totem::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    if (shadowImage) {
        shadowImage->Draw(renderer, at, Color::White);
    }
    totemImage->Draw(renderer, at, Color::White);
    // The hover glow's second, additive pass draws the totem alone.
    if (renderer->GetBlendState() == nullptr && instanceDescriptor != nullptr) {
        if (instanceDescriptor->Snow && snowImage) {
            snowImage->Draw(renderer, at, Color::White);
        }
        if (instanceDescriptor->Moss) {
            mossImage->Draw(renderer, at, Color::White);
        }
        if (instanceDescriptor->Decor) {
            stoneImage->Draw(renderer, at, Color::White);
        }
    }
    if (activeImage) {
        activeImage->Draw(renderer, at, Color{255, 255, 255, ByteOf(activation)});
    }
    renderer->SetBlendState(&BlendState::Additive);
    const IntPoint pillar = settings->GetLightPillarOffset();
    Color pillarColour = colour;
    // The light pillar peaks at three tenths of the colour's alpha. At activation 1 and alpha 255
    // this gives 76, and halfway through the cast 38.
    pillarColour.a = static_cast<uint8_t>(ByteOf(activation * 0.3f) * colour.a / 255);
    lightImage->Draw(renderer, {at.x + pillar.x, at.y + pillar.y}, pillarColour);
    // Flushed before the blend state is reset, so that the light goes out under the additive
    // state.
    renderer->Flush();
    renderer->SetBlendState(nullptr);
    if (lightUp) {
        DrawParticlesTinted(*lightUp, renderer, colour);
    }
}

void Totem::DrawLight(Renderer* renderer)
{
    MapObject::DrawLight(renderer);
    const FloatPoint at = PlacedPosition();
    // The light sources wait for the cast to finish and then fade in with glow. The pillar below
    // follows activation instead, so at half the cast it already has alpha 127 while no source is
    // drawn.
    if (activation == 1.0f) {
        for (int32_t i = 0; i < settings->GetLightSourceCount(); ++i) {
            const HandleOf<Metadata::LightSource> source = settings->GetLightSource(i);
            const MetadataNative::MetaColor& tone = *source->GetColor()->record;
            const Color light{static_cast<uint8_t>(tone.R), static_cast<uint8_t>(tone.G),
                              static_cast<uint8_t>(tone.B), ByteOf(glow)};
            source->GetLight()->Draw(renderer, at, light);
        }
    }
    const IntPoint pillar = settings->GetLightPillarOffset();
    lightImage->Draw(renderer, {at.x + pillar.x, at.y + pillar.y},
                     Color{0, 0, 0, ByteOf(activation)});
}

void Totem::DoAction()
{
    // Any share above 0 refuses, which covers a cast that has made progress as well as a lit
    // totem.
    if (activation != 0.0f) {
        ExplainRefusal();
        return;
    }
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onStart = Delegate(ownIndex, &Totem::OnWorkStarted);
    cast.onProgress = Delegate(ownIndex, &Totem::OnWorkProgress);
    cast.onFinish = Delegate(ownIndex, &Totem::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, cast);
}

void Totem::OnWorkStarted(Handle)
{
    selectable = hoverHighlight = false;
    StartSecretPathEffects();
    // A cast by the totem of order 0 wakes the wisps of each totem with order 1. Without an
    // instance the order counts as -1, so the totems of order 0 are woken.
    const int32_t order = instanceDescriptor != nullptr ? instanceDescriptor->Order : -1;
    for (const Handle& object : Level::Current()->objects) {
        auto* next = ObjectAs<Totem>(object);
        if (next != nullptr && next->instanceDescriptor != nullptr &&
            next->instanceDescriptor->Order == order + 1) {
            next->wisps->active = true;
        }
    }
    wisps->active = false;
}

void Totem::StartSecretPathEffects()
{
    for (const Handle& path : SecretPaths()) {
        // The local handle is dropped at once, so the totem keeps no hold on the effect and cannot
        // stop it later.
        Handle effect = New<SecretPathApearringEffect>(Handle(ownIndex), path);
        effect.Release();
    }
}

void Totem::OnWorkProgress(Handle task)
{
    activation = workProgress = StepFraction(task);
}

void Totem::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    activation = 1.0f;
    RevealNearbyObjects();
    ReportExperience(String("action_activate_totem"));
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    // Drops the first word of the key: "innactive water totem info" has its first blank at 9 and
    // becomes "water totem info". Running this twice would strip "water" as well, so it relies on
    // the totem being lit once.
    const int32_t blank = textKey.Find(' ', 0);
    if (blank >= 0) {
        textKey = textKey.SubstringFrom(blank + 1);
    }
    // Undoes the disabling done in Init, so the paths open when the cast ends, although their
    // effects began when it started.
    SetSecretPathsEnabled(true);
    PlayEffectSound("totem_activated", PlacedPosition());
    if (lightUp) {
        lightUp->Start(0.0f);
    }
}

FloatPoint Totem::PlacedReference() const
{
    return ReferenceAt(*this, PlacedPosition());
}

void Totem::RevealNearbyObjects()
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    // Without an instance the range is 0, which leaves just objects whose reference point
    // coincides with the totem's.
    const float range = instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f;
    const FloatPoint centre = PlacedReference();
    const auto near = [&](const GameObject& object, const FloatPoint& at) {
        const FloatPoint point = ReferenceAt(object, at);
        // The edge of the range counts as near. From a centre at 100, 100 to a point at 130, 140
        // the distance is 50, so a range of 50 includes it and 49 does not.
        return !(std::hypot(point.x - centre.x, point.y - centre.y) > range);
    };
    for (const Handle& object : level->objects) {
        if (auto* hidden = ObjectAs<HiddenObject>(object)) {
            // Hidden objects are measured from their own x and y, whereas the other three types
            // use their placed point.
            if (near(*hidden, {hidden->x, hidden->y})) {
                hidden->Reveal(SecretFoundSeconds());
            }
        } else if (auto* chest = ObjectAs<TreasureChest>(object)) {
            if (near(*chest, chest->PlacedPosition())) {
                chest->Reveal(SecretFoundSeconds());
            }
        } else if (auto* door = ObjectAs<CaveDoor>(object)) {
            if (near(*door, door->PlacedPosition())) {
                door->Open();
            }
        } else if (auto* vein = ObjectAs<GoldenVein>(object)) {
            if (near(*vein, vein->PlacedPosition())) {
                vein->Reveal();
            }
        }
    }
}

} // namespace Game
