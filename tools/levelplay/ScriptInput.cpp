/*
 * Turns one scripted action into the pointer, click, key or text input that a player would give.
 * Perform looks up the action's object by name through the observer, takes a screen point from
 * TouchCentre or ControlCentre and posts the input there. Nothing is kept between calls, so each
 * point comes from where the object or control stands at that moment.
 */
#include "tools/levelplay/ScriptInput.h"

#include "flow/Level.h"
#include "framework/core/HandleOf.h"
#include "gui/GUI.h"
#include "hud/Bonus.h"
#include "hud/BonusBar.h"
#include "objects/GameObject.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"

#include <ostream>

namespace levelplay {

namespace {

// Just above the touch area: the pointer leaves the object.
ScreenPoint AboveTouchArea(Game::GameObject* object, const Game::Level& level)
{
    const ScreenPoint centre = TouchCentre(object, level);
    // An area 60 high centred on y 300 gives 300 - 30 - 1 = 269, one pixel above its top edge at
    // 270. Without an object, 384 - 384 - 1 = -1 lies just above the screen.
    const float half = object != nullptr ? object->TouchArea().height * 0.5f : 384.0f;
    return {centre.x, centre.y - static_cast<int>(half) - 1};
}

} // namespace

ScreenPoint TouchCentre(Game::GameObject* object, const Game::Level& level)
{
    if (object == nullptr) {
        return {512, 384};
    }
    const FloatRect area = object->TouchArea();
    FloatPoint centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // Only objects in camera space need the level's camera offset; a centre of 125 with an offset
    // of 20 becomes 145.
    if (object->IsInCameraSpace()) {
        const FloatPoint offset = level.CameraOffset();
        centre = {centre.x + offset.x, centre.y + offset.y};
    }
    return {static_cast<int>(centre.x), static_cast<int>(centre.y)};
}

std::optional<ScreenPoint> ControlCentre(const std::string& name, const Game::Level& level)
{
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    if (hud == nullptr) {
        return std::nullopt;
    }
    const Game::GameObject* control = nullptr;
    if (name == "pickaxe") {
        control = Game::ObjectOf(hud->demolitionButton);
    } else if (name == "menu") {
        control = Game::ObjectOf(hud->menuButton);
    } else if (const int bonus = BonusButtonNumber(name);
               hud->bonusBar && bonus > 0 && bonus <= hud->bonusBar->bonuses.Count()) {
        // Button numbers count from 1 and the list from 0: bonus 3 reads entry 2.
        control = Game::ObjectOf(hud->bonusBar->bonuses.At(bonus - 1)->button);
    }
    // A name that matches no control also ends here, as its pointer was never set.
    if (control == nullptr) {
        return std::nullopt;
    }
    return ScreenPoint{static_cast<int>(control->x + control->w * 0.5f),
                       static_cast<int>(control->y + control->h * 0.5f)};
}

void Perform(const TraceAction& action, const TraceObserver& observer, const Game::Level& level,
             std::ostream& err)
{
    Game::GameObject* target = nullptr;
    // An argument of "-" leaves the target null, so the action falls on the level itself, at the
    // middle of the screen.
    if (action.TargetsObject() && action.argument != "-") {
        target = observer.Find(action.argument);
        if (target == nullptr) {
            err << "gone before its action: " << action.argument << '\n';
            return;
        }
    }
    const ScreenPoint at = TouchCentre(target, level);
    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::RightClick:
        // A click reaches an object only once the pointer is over it.
        PostMove(at.x, at.y);
        PostClick(at.x, at.y, action.kind == ActionKind::RightClick);
        break;
    case ActionKind::Hover:
        PostMove(at.x, at.y);
        break;
    case ActionKind::Leave: {
        const ScreenPoint off = AboveTouchArea(target, level);
        PostMove(off.x, off.y);
        break;
    }
    case ActionKind::Press: {
        const std::optional<ScreenPoint> point = action.PressesControl()
                                                     ? ControlCentre(action.argument, level)
                                                     : ScreenPoint{action.x, action.y};
        if (!point) {
            err << "gone before its action: " << action.argument << '\n';
            break;
        }
        // The pointer goes to the point first, as for a click on an object.
        PostMove(point->x, point->y);
        PostClick(point->x, point->y, false);
        break;
    }
    case ActionKind::Key:
        PostKey(action.argument);
        break;
    case ActionKind::Type:
        PostText(action.argument);
        break;
    case ActionKind::Shot:
        // Taken once the step's frame is drawn.
        break;
    }
}

} // namespace levelplay
