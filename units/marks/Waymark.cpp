/*
 * Runs a sign on the map that can be read for a level goal. Init picks the picture and texts by
 * the type's variant and links the goal; DoAction then orders a job whose step calls
 * OnReadStarted, OnReadProgress and OnReadDone. They share readProgress, which starts at 0,
 * follows the work and ends at 1. Touches are passed on to MapObject only while it is 0, so a sign
 * that is being read or has been read no longer reacts to them.
 */
#include "units/marks/Waymark.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "gui/InfoIcon.h"
#include "hud/GoalsPanel.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <iterator>

namespace Game {

namespace {

struct WaymarkLook {
    const char* image;
    const char* readTextKey;
    const char* nameKey;
};

// By the variant of the type.
constexpr WaymarkLook kWaymarkLooks[] = {
    {"data\\images\\objects\\Waymarks\\waymark_0", "waymark_0_text", "waymark_0"},
    {"data\\images\\objects\\Waymarks\\waymark_1", "waymark_1_text", "waymark_1"},
    {"data\\images\\objects\\Waymarks\\waymark_2", "waymark_2_text", "waymark_2"},
};

// The descriptor's position wins over the object's own. Drawing and bounds both go through here,
// which keeps the bounds on the picture.
FloatPoint SignPlacement(const GameObject& object)
{
    const GameObjectEditor* placement = object.instanceDescriptor;
    if (placement == nullptr) {
        return {object.x, object.y};
    }
    return {static_cast<float>(placement->X), static_cast<float>(placement->Y)};
}

} // namespace

Waymark::Waymark(ObjectEditor* type)
{
    // Init reads the variant from typeDescriptor, so that must be set first. The empty textKey is
    // what remains when the variant has no look.
    typeDescriptor = type;
    textKey = String();
    Init();
}

Waymark::~Waymark() = default;

void Waymark::Init()
{
    // A missing type becomes -1, which the range test refuses just like a variant past the table.
    // The sign then gets no image from here, and Draw skips an empty one.
    const int32_t variant = typeDescriptor != nullptr ? typeDescriptor->Variant : -1;
    if (variant >= 0 && variant < static_cast<int32_t>(std::size(kWaymarkLooks))) {
        const WaymarkLook& look = kWaymarkLooks[variant];
        signImage = NewAnimation(look.image);
        readTextKey = String(look.readTextKey);
        textKey = String(look.nameKey);
    }
    actionInfo = &gGame->objectsInfo.Waymark;
    goalLink = GoalsPanel::OfCurrentLevel().GetGoal(kWaymarkGoal);
    goalBound = true;
    firstShowing = 1;
    readProgress = 0.0f;
}

void Waymark::OnTouchDown(const FloatPoint& point, int32_t id)
{
    const Level* level = Level::Current();
    // The comparison with exactly 0 works because Init assigns that value. Demolition mode also
    // holds the touch back; having no current level does not.
    if (readProgress == 0.0f && (level == nullptr || !level->DemolitionMode())) {
        MapObject::OnTouchDown(point, id);
    }
}

void Waymark::Update(float dt)
{
    MapObject::Update(dt);
    acceptTick->displayMode = reachable ? InfoIcon::kNormalMode : InfoIcon::kUnreachableMode;
}

void Waymark::UpdateBounds()
{
    FitToSprite(SignPlacement(*this), signImage.Get());
}

void Waymark::Draw(Renderer* renderer)
{
    if (signImage) {
        signImage->Draw(renderer, SignPlacement(*this), Color::White);
    }
}

void Waymark::DoAction()
{
    WorkStep reading;
    reading.action = String("action");
    reading.duration = actionInfo->TimeCost;
    reading.onStart = Delegate(ownIndex, &Waymark::OnReadStarted);
    reading.onProgress = Delegate(ownIndex, &Waymark::OnReadProgress);
    reading.onFinish = Delegate(ownIndex, &Waymark::OnReadDone);
    OrderStandardJob(*this, *actionInfo, reading);
}

void Waymark::SetHoverTips(bool on)
{
    hoverHighlight = acceptsTouch = selectable = on;
}

void Waymark::OnReadStarted(Handle)
{
    SetHoverTips(false);
    // A tooltip that is already open has to be removed here, since clearing the flags does not do
    // it.
    if (tooltipPopUp) {
        RemoveTooltipPopUp();
    }
}

void Waymark::OnReadProgress(Handle step)
{
    readProgress = workProgress = StepFraction(step);
}

void Waymark::OnReadDone(Handle)
{
    SetHoverTips(true);
    // Stays at 1 from now on, which keeps OnTouchDown closed although the flags are switched on
    // again above.
    readProgress = 1.0f;
    workProgress = -1.0f;
    ShowTooltip(-1.0f);
    firstShowing = 0;
    // A decor sign can be read and shows its tooltip, but adds nothing to the goal.
    if (instanceDescriptor != nullptr && instanceDescriptor->Decor) {
        return;
    }
    // The goal gains one for this sign, if the link still leads to a GoalItem; the link is
    // released afterwards in either case.
    if (auto* goal = ObjectAs<GoalItem>(goalLink)) {
        goal->AddProgress(1, Handle(ownIndex));
    }
    goalLink.Release();
}

} // namespace Game
