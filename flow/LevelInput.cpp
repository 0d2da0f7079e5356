// The level's pointer input: tutorial presses, the end of the demolition
// mode, the refusal of presses into the side margins, and the filters that
// decide what may stay hovered.
#include "buildings/BuildingObject.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/Fire.h"
#include "flow/Level.h"
#include "flow/LevelScreenRedStrip.h"
#include "flow/ShadowMap.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Math.h"
#include "gui/GUI.h"
#include "gui/InfoIcon.h"
#include "gui/LoadButton.h"
#include "gui/PopUpWindow.h"
#include "hud/Bonus.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "hud/ShopDialog.h"
#include "hud/TimePanel.h"
#include "hud/TutorialManager.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"

#include <array>

namespace Game {

namespace {

// Decides who gets a press, release, double tap or pointer move: the shown tip, the demolition
// mode or GameScreen's own handling. The press handlers judge by the object in hovered, which
// OnMouseMove has passed through the KeepsHover filters after GameScreen handled the move. A press
// in the margins that hits nothing is refused with an icon, a blinking strip, a sound and a popup,
// and a later accepted press takes those signs back. The times of presses and moves are kept for
// PlayerAtRest.
constexpr float kPlayfieldWidth = 1024.0f;
constexpr float kRefusalSignTime = 1.0f;
constexpr int32_t kRefusalBlinks = 2;
constexpr float kNightLightShare = 0.6f;
// The player is at rest once he has neither pressed nor moved the pointer
// for this long.
constexpr float kRestSeconds = 1.5f;

template <class T> bool IsA(const GameObject& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

const TutorialManager* ShownTip(const Handle& tutorial)
{
    const auto* tips = ObjectAs<TutorialManager>(tutorial);
    return tips != nullptr && tips->IsActive() ? tips : nullptr;
}

// The goal items lie over the goals panel they belong to.
bool PartOfTarget(const GameObject& object, const Handle& target)
{
    return &object == ObjectOf(target) ||
           (IsA<GoalItem>(object) && ObjectAs<GoalsPanel>(target) != nullptr);
}

// A non-null result also proves that the HUD is a GUI, so callers may then use the GUI unchecked.
const ShopDialog* OpenShop(const GUI* hud)
{
    const auto* shop = hud != nullptr ? ObjectAs<ShopDialog>(hud->shopDialog) : nullptr;
    return shop != nullptr && shop->shown ? shop : nullptr;
}

// The light circle of a glowing object: its centre and radius.
struct LightCircle {
    float x;
    float y;
    float radius;
};

// Takes the middle of the object's rectangle, shifted for a fire, and scales the range by 0.6, so
// a range of 200 gives a radius of about 120. A building's range comes from its own record in
// place of the placement's, and is 0 without one.
LightCircle LightOf(const GameObject& object)
{
    LightCircle light{object.x + object.w / 2.0f, object.y + object.h / 2.0f, 0.0f};
    if (const auto* fire = dynamic_cast<const Fire*>(&object); fire && fire->settings) {
        light.x += static_cast<float>(fire->settings->record->LightOffset.x);
        light.y += static_cast<float>(fire->settings->record->LightOffset.y);
    }
    // Without a placement record the light has no range.
    float range = object.instanceDescriptor != nullptr ? object.instanceDescriptor->Range : 0.0f;
    if (const auto* building = dynamic_cast<const BuildingObject*>(&object)) {
        range = building->buildingFields ? building->buildingFields->record->FireRange : 0.0f;
    }
    light.radius = kNightLightShare * range;
    return light;
}

// With a radius of 120, a corner 60 across and 80 down from the centre is 100 away and lit. Only
// corners count, so a light wholly inside a large object gives false, and a radius of 0 lights
// nothing.
bool CornerInLight(const GameObject& object, const LightCircle& light)
{
    const std::array<FloatPoint, 4> corners{{{object.x, object.y},
                                             {object.x + object.w, object.y},
                                             {object.x + object.w, object.y + object.h},
                                             {object.x, object.y + object.h}}};
    for (const FloatPoint& corner : corners) {
        const float dx = corner.x - light.x;
        const float dy = corner.y - light.y;
        if (light.radius > Math::Sqrt(dx * dx + dy * dy)) {
            return true;
        }
    }
    return false;
}

bool HasBlockedCells(const ObjectEditor& type)
{
    for (const Array<IntPoint>& cells : type.UsedPoints) {
        if (cells.Count() > 0) {
            return true;
        }
    }
    return false;
}

// Whole grid steps, an exact half rounding down.
float SnapToStep(float value, float step)
{
    return Math::Round(value / step) * step;
}

} // namespace

// While a tip is shown it takes presses on empty space, on objects that are not controls, on the
// load button and on the shop dialog. Popups and other controls keep theirs unless the tip points
// at them. True also proves that the tutorial handle resolves, so callers dereference it
// unchecked.
bool Level::TutorialTakes(bool doubleTap) const
{
    const TutorialManager* tips = ShownTip(tutorial);
    if (tips == nullptr) {
        return false;
    }
    const GameObject* object = ObjectOf(hovered);
    if (object == nullptr) {
        return true;
    }
    if (IsA<PopUpWindow>(*object)) {
        return false;
    }
    if (!IsA<Control>(*object) || IsA<LoadButton>(*object) || IsA<ShopDialog>(*object)) {
        return true;
    }
    // A control the tip points at (the goals panel, the demolition button)
    // takes its press through the tip; the demolition button's double tap
    // stays its own.
    const auto* gui = ObjectAs<GUI>(hud);
    const bool demolition = gui != nullptr && hovered == gui->demolitionButton;
    return PartOfTarget(*object, tips->Target()) && !(doubleTap && demolition);
}

bool Level::PressOnClosingTip(const FloatPoint& point) const
{
    const auto* tips = ObjectAs<TutorialManager>(tutorial);
    return tips != nullptr && tips->IsClosingOver(point);
}

bool Level::TutorialTargets(int32_t objectIndex) const
{
    const TutorialManager* tips = ShownTip(tutorial);
    return tips != nullptr && tips->Target().Index() == objectIndex;
}

// While the mode is on, a press on nothing or on a control ends it, as does id -1 wherever it
// lands. A press on another object leaves the mode running and goes on to GameScreen.
bool Level::EndsDemolitionMode(int32_t id) const
{
    const auto* gui = ObjectAs<GUI>(hud);
    if (gui == nullptr || !gui->demolitionMode) {
        return false;
    }
    const GameObject* object = ObjectOf(hovered);
    return object == nullptr || id == -1 || IsA<Control>(*object);
}

void Level::OnTouchDown(const FloatPoint& point, int32_t id)
{
    touchX = point.x;
    touchY = point.y;
    // Stored before the press is routed, so a press that goes to the tip also holds off
    // PlayerAtRest.
    lastPressTime = time;
    if (TutorialTakes(false) || PressOnClosingTip(point)) {
        ObjectOf(tutorial)->OnTouchDown(point, id);
    } else {
        if (EndsDemolitionMode(id)) {
            ObjectAs<GUI>(hud)->EndDemolitionMode();
            // The press that ends the mode is used up: it does not reach GameScreen and is neither
            // refused nor accepted below.
            return;
        }
        GameScreen::OnTouchDown(point, id);
        const auto* gui = ObjectAs<GUI>(hud);
        if (OpenShop(gui) != nullptr && hovered.IsNull()) {
            ObjectAs<ShopDialog>(gui->shopDialog)->Hide();
        }
    }
    // Also reached when the tip took the press. Both edges belong to the playfield: x = 0 and x =
    // 1024 are accepted, x = -1 is refused.
    if (hovered.IsNull() && (point.x < 0.0f || point.x > kPlayfieldWidth) && !completed) {
        RefuseMarginPress(point);
    } else {
        AcceptPress();
    }
}

// A time that was never set counts as quiet, so a player who has done nothing yet is at rest. A
// press at time 10 holds this off until 11.5, and a later move starts the wait again.
bool Level::PlayerAtRest() const
{
    const auto quietSince = [this](const std::optional<float>& at) {
        return !at || time - *at >= kRestSeconds;
    };
    return touches.Count() == 0 && quietSince(lastPressTime) && quietSince(lastMoveTime);
}

void Level::RefuseMarginPress(const FloatPoint& point)
{
    auto* icon = ObjectAs<InfoIcon>(refusalIcon);
    if (icon != nullptr) {
        icon->x = point.x - icon->w / 2.0f;
        icon->y = point.y - icon->h / 2.0f;
        icon->Appear(0.0f);
        refusalIconTime = kRefusalSignTime;
    }
    if (auto* strip = ObjectAs<LevelScreenRedStrip>(redStrip)) {
        strip->blinksLeft = kRefusalBlinks;
        strip->rising = true;
    }
    if (const EngineRef<SoundSample> sound = Resources::GetSound(String("wrongclick"))) {
        sound->Play(false);
    }
    // The old popup goes before the new one is asked for, and the handle is looked up again
    // afterwards, so the flag lands on the window that then stands.
    if (!popup.IsNull()) {
        ClosePopup();
    }
    if (icon != nullptr) {
        ShowOutOfScreenPopup({icon->x, icon->y, icon->w, icon->h});
    }
    if (auto* window = ObjectAs<PopUpWindow>(popup)) {
        window->open = true;
    }
}

void Level::AcceptPress()
{
    if (auto* icon = ObjectAs<InfoIcon>(refusalIcon)) {
        icon->Disappear(0.0f);
    }
    refusalIconTime = 0.0f;
    // Cuts 2 blinks to 1 but leaves 1 and 0 alone, so an accepted press never restarts a strip
    // that has finished.
    if (auto* strip = ObjectAs<LevelScreenRedStrip>(redStrip); strip && strip->blinksLeft > 1) {
        strip->blinksLeft = 1;
    }
    if (auto* window = ObjectAs<PopUpWindow>(popup)) {
        window->open = false;
    }
}

void Level::OnTouchUp(const FloatPoint& point, int32_t id)
{
    if (TutorialTakes(false)) {
        ObjectOf(tutorial)->OnTouchUp(point, id);
        return;
    }
    GameScreen::OnTouchUp(point, id);
}

void Level::OnDoubleTap(const FloatPoint& point, int32_t id)
{
    if (TutorialTakes(true) || PressOnClosingTip(point)) {
        ObjectOf(tutorial)->OnDoubleTap(point);
        return;
    }
    GameScreen::OnDoubleTap(point, id);
}

void Level::DropHovered()
{
    // The handle is copied and hovered emptied before OnMouseLeave runs, so code called from there
    // already finds nothing hovered.
    const Handle dropped = hovered;
    hovered.Release();
    if (GameObject* object = ObjectOf(dropped)) {
        object->OnMouseLeave();
    }
}

bool Level::KeepsHoverInShop(const GameObject& object) const
{
    const auto* gui = ObjectAs<GUI>(hud);
    return ObjectOf(gui->shopDialog) == &object || IsA<PopUpWindow>(object) || IsA<Control>(object);
}

bool Level::KeepsHoverAfterWin(const GameObject& object) const
{
    const auto* gui = ObjectAs<GUI>(hud);
    if (!IsA<Control>(object) || IsA<LoadButton>(object)) {
        return false;
    }
    return gui == nullptr ||
           (ObjectOf(gui->demolitionButton) != &object && ObjectOf(gui->menuButton) != &object);
}

// Call it only while a tip is shown, since the result of ShownTip is dereferenced unchecked.
bool Level::KeepsHoverInTutorial(const GameObject& object) const
{
    if (IsA<PopUpWindow>(object) ||
        (IsA<Control>(object) && !IsA<LoadButton>(object) && !IsA<ShopDialog>(object))) {
        return true;
    }
    Handle target = ShownTip(tutorial)->Target();
    if (const auto* bonus = ObjectAs<Bonus>(target)) {
        target = bonus->button;
    }
    return ObjectOf(target) == &object;
}

bool Level::KeepsHoverInMiniGame(const GameObject& object) const
{
    return IsA<Control>(object) || IsA<TicTacToeCell>(object) || IsA<TimePanel>(object) ||
           IsA<PopUpWindow>(object) || IsA<LoadButton>(object);
}

// One light that reaches a corner is enough. An object that glows is also tested against its own
// light, and with nothing glowing no object passes.
bool Level::KeepsHoverAtNight(const GameObject& object) const
{
    for (const Handle& handle : objects) {
        const GameObject& light = *ObjectOf(handle);
        if (light.glowing && CornerInLight(object, LightOf(light))) {
            return true;
        }
    }
    return false;
}

void Level::OnMouseMove(const FloatPoint& point)
{
    // The hover follows a still pointer every frame: only a new point moved it.
    if (pointerAt && *pointerAt != point) {
        lastMoveTime = time;
    }
    // The very first point is only stored: with nothing to compare it to, it does not count as a
    // move.
    pointerAt = point;
    GameScreen::OnMouseMove(point);
    const GameObject* object = ObjectOf(hovered);
    if (object == nullptr) {
        return;
    }
    const auto* gui = ObjectAs<GUI>(hud);
    const bool shopOpen = OpenShop(gui) != nullptr;
    const auto* game = ObjectAs<TicTacToeGame>(miniGame);
    const bool playing = game != nullptr && game->running;
    const auto* shade = ObjectAs<ShadowMap>(weatherShade);
    // Each filter is a veto, and one is enough to drop the hover. An open shop replaces the filter
    // of the end sequence, while the others still apply. The test in front of each filter must
    // stay there: the shop and tutorial filters dereference what it has proved to exist.
    const bool drop =
        (shopOpen && !KeepsHoverInShop(*object)) ||
        (!shopOpen && EndSequenceStarted() && !KeepsHoverAfterWin(*object)) ||
        (ShownTip(tutorial) != nullptr && !KeepsHoverInTutorial(*object)) ||
        (playing && !KeepsHoverInMiniGame(*object)) ||
        (shade != nullptr && !shade->FogMode && object->layer <= 0 && !KeepsHoverAtNight(*object));
    if (drop) {
        DropHovered();
    }
}

// The point comes back unchanged unless there is a map and the object's type blocks cells.
// Otherwise each axis snaps to a multiple of the cell size: with a cell width of 20, x = 47 is
// 2.35 steps, rounds to 2 and gives 40. The result is still a position, not a cell number.
FloatPoint Level::ScreenToMap(Handle object, const FloatPoint& point)
{
    const GameObject* target = ObjectOf(object);
    const auto* map = ObjectAs<LevelMap>(levelMap);
    const ObjectEditor* type = target != nullptr ? target->typeDescriptor : nullptr;
    if (map == nullptr || type == nullptr || !HasBlockedCells(*type)) {
        return point;
    }
    return {SnapToStep(point.x, map->pathMap->cellWidth),
            SnapToStep(point.y, map->pathMap->cellHeight)};
}

} // namespace Game
