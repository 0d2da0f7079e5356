#include "npcs/Totem.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/sound/Sound.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "npcs/CaveDoor.h"
#include "npcs/GoldenVein.h"
#include "npcs/HiddenObject.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/WorkOrder.h"

#include <cmath>

namespace Game {

namespace {

struct TotemLook {
    int32_t variant;
    const char* image;
};

constexpr TotemLook kTotemLooks[] = {
    {0, "data\\images\\objects\\totem\\water_totem"},
    {1, "data\\images\\objects\\totem\\fire_totem"},
    {2, "data\\images\\objects\\totem\\air_totem"},
    {3, "data\\images\\objects\\totem\\nature_totem"},
    {10, "data\\images\\objects\\totem\\indian_totem_red"},
    {11, "data\\images\\objects\\totem\\indian_totem_green"},
    {12, "data\\images\\objects\\totem\\indian_totem_blue"},
    {13, "data\\images\\objects\\totem\\indian_totem_yellow"},
};

FloatPoint TotemHotSpot(const GameObject& object)
{
    const FloatPoint hotSpot = object.GetHotSpot();
    return {object.x + hotSpot.x, object.y + hotSpot.y};
}

// How long a hidden place takes to come out: the sound that goes with it.
float SecretFoundSeconds()
{
    const EngineRef<SoundSample> sound = Resources::GetSound(String("secret_path_found"));
    return sound ? sndGetDuration(sound->sound) : 0.0f;
}

} // namespace

const char* Totem::ImageOf(int32_t variant)
{
    for (const TotemLook& look : kTotemLooks) {
        if (look.variant == variant) {
            return look.image;
        }
    }
    return nullptr;
}

Totem::Totem(const ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

Totem::~Totem()
{
    image.Release();
}

void Totem::Init(const ObjectEditor* type, GameObjectEditor* instance)
{
    instanceDescriptor = instance;
    if (const char* look = ImageOf(type->Variant)) {
        image = NewAnimation(look);
    }
    actionInfo = &gGame->objectsInfo.Totem;
    textKey = String("totem info");
    usesDruids = true;
    selectable = hoverHighlight = acceptsTouch = true;
    goalLink = LevelGoal(kActivateGoal);
    goalBound = true;
}

void Totem::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void Totem::Draw(Renderer* renderer)
{
    if (image) {
        image->Draw(renderer, PlacedPosition(), Color::White);
    }
}

void Totem::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onStart = Delegate(ownIndex, &MapObject::OnPlainWorkStarted);
    cast.onProgress = Delegate(ownIndex, &MapObject::OnPlainWorkProgress);
    cast.onFinish = Delegate(ownIndex, &Totem::OnCastFinished);
    OrderStandardJob(*this, *actionInfo, cast);
}

void Totem::OnCastFinished(Handle)
{
    workProgress = -1.0f;
    activated = true;
    selectable = hoverHighlight = false;
    Activate();
    ReportExperience(String("action_activate_totem"));
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

void Totem::Activate()
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    const float range = instanceDescriptor != nullptr ? instanceDescriptor->Range : 0.0f;
    const FloatPoint centre = TotemHotSpot(*this);
    const float fadeTime = SecretFoundSeconds();
    for (const Handle& object : level->objects) {
        if (auto* vein = ObjectAs<GoldenVein>(object)) {
            const FloatPoint at = TotemHotSpot(*vein);
            if (std::hypot(at.x - centre.x, at.y - centre.y) <= range) {
                vein->Reveal();
            }
        } else if (auto* door = ObjectAs<CaveDoor>(object)) {
            door->Open();
        } else if (auto* hidden = ObjectAs<HiddenObject>(object)) {
            hidden->Reveal(fadeTime);
        }
    }
}

} // namespace Game
