#include "buildings/ShipTransport.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "framework/render/Widescreen.h"
#include "gui/GUI.h"
#include "npcs/EndingGate.h"
#include "objects/MapObject.h"
#include "tools/levelplay/LevelChecks.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace levelplay {

namespace {

using Game::GameObject;
using Game::Level;

// The screen widths the HUD is checked at, by their widescreen margin.
struct ScreenWidth {
    int width;
    int offset;
};
constexpr ScreenWidth kScreenWidths[] = {{1366, 171}, {1024, 0}};

// The share of an object's touch area on the screen that the HUD may hide
// before the player has to hunt for the rest.
constexpr float kMostHidden = 0.25f;

std::string Describe(FloatPoint point)
{
    return std::to_string(std::lround(point.x)) + ',' + std::to_string(std::lround(point.y));
}

std::string Describe(const FloatRect& rect)
{
    return Describe(FloatPoint{rect.x, rect.y}) + ' ' + std::to_string(std::lround(rect.width)) +
           'x' + std::to_string(std::lround(rect.height));
}

FloatRect Overlap(const FloatRect& a, const FloatRect& b)
{
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

float Area(const FloatRect& rect)
{
    return rect.width * rect.height;
}

// An object that takes a touch now or has work to order once it wakes (a
// hidden nest, a ship on its way in, a secret chest), and the exit gate that
// the level's end opens before the player's eyes.
bool Watched(const GameObject& object)
{
    const auto* mapObject = dynamic_cast<const Game::MapObject*>(&object);
    return mapObject != nullptr && (object.acceptsTouch || mapObject->actionInfo != nullptr ||
                                    dynamic_cast<const Game::EndingGate*>(&object) != nullptr);
}

// Where the player finds the object: its touch area and the spots its
// workers stand on, in level points.
struct Place {
    std::string name;
    FloatRect touch;
    std::vector<FloatPoint> spots;
};

// The object as it stands, with its bounds moved by shift.
Place PlaceOf(GameObject& object, const Level& level, const std::string& name, FloatPoint shift)
{
    if (object.IsInCameraSpace()) {
        const FloatPoint camera = level.CameraOffset();
        shift = {shift.x + camera.x, shift.y + camera.y};
    }
    FloatRect touch = object.TouchArea();
    Place place{name, {touch.x + shift.x, touch.y + shift.y, touch.width, touch.height}, {}};
    if (object.typeDescriptor != nullptr) {
        for (const Game::DescriptorPoint& spot : object.typeDescriptor->EnterPoints) {
            place.spots.push_back(
                {object.x + float(spot.X) + shift.x, object.y + float(spot.Y) + shift.y});
        }
    }
    return place;
}

// The object where it is placed and, for a cargo ship, where its way in ends
// and it waits for its workers.
std::vector<Place> PlacesOf(GameObject& object, const Level& level)
{
    std::vector<Place> places = {PlaceOf(object, level, KindName(object), {})};
    auto* ship = dynamic_cast<Game::ShipTransport*>(&object);
    auto* map = Game::ObjectAs<Game::LevelMap>(level.levelMap);
    if (ship == nullptr || ship->cargoShip == 0 || map == nullptr) {
        return places;
    }
    const HandleOf<Game::Spline> path = map->FindPathObject(ship->PathName());
    if (path && path->points.Count() > 0) {
        const FloatPoint end = path->GetPointAt(std::numeric_limits<float>::max());
        places.push_back(PlaceOf(object, level, KindName(object) + " docked",
                                 {end.x - ship->x, end.y - ship->y}));
    }
    return places;
}

void CheckPlace(const Place& place, const FloatRect& screen, int width,
                const std::vector<Game::GUI::CoveringControl>& controls, LevelProblems& problems)
{
    const float shown = Area(Overlap(place.touch, screen));
    std::string hidden;
    float covered = 0.0f;
    for (const Game::GUI::CoveringControl& control : controls) {
        const float under = Area(Overlap(Overlap(place.touch, screen), control.rect));
        if (under > 0.0f) {
            covered += under;
            hidden += std::string(hidden.empty() ? "" : ", ") + "the " + control.name + " (" +
                      Describe(control.rect) + ")";
        }
    }
    const std::string at = " at " + std::to_string(width) + "x768";
    if (shown > 0.0f && covered >= kMostHidden * shown) {
        problems.Report(place.name + ": its touch area (" + Describe(place.touch) +
                        ") is hidden under " + hidden + at);
    }
    for (const FloatPoint& spot : place.spots) {
        for (const Game::GUI::CoveringControl& control : controls) {
            if (Holds(screen, spot) && Holds(control.rect, spot)) {
                problems.Report(place.name + ": its work spot " + Describe(spot) +
                                " is under the " + control.name + at);
            }
        }
    }
}

} // namespace

void CheckHud(Level& level, LevelProblems& problems)
{
    auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    if (hud == nullptr) {
        return;
    }
    const bool widescreen = gWidescreen;
    const int offset = gWidescreenOffset;
    for (const ScreenWidth& screen : kScreenWidths) {
        gWidescreen = screen.offset > 0;
        gWidescreenOffset = screen.offset;
        const std::vector<Game::GUI::CoveringControl> controls = hud->CoveringControls();
        const FloatRect shown{-float(screen.offset), 0.0f, 1024.0f + 2.0f * float(screen.offset),
                              768.0f};
        for (const Handle& handle : level.objects) {
            GameObject* object = Game::ObjectOf(handle);
            if (object == nullptr || !Watched(*object)) {
                continue;
            }
            for (const Place& place : PlacesOf(*object, level)) {
                CheckPlace(place, shown, screen.width, controls, problems);
            }
        }
    }
    gWidescreen = widescreen;
    gWidescreenOffset = offset;
}

} // namespace levelplay
