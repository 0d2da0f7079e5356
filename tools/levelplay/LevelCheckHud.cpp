#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "buildings/ShipTransport.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "flow/Level.h"
#include "flow/ScreenTransforms.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"
#include "gui/GUI.h"
#include "gui/ProgressBar.h"
#include "hud/LevelCompletedWorkerZone.h"
#include "hud/ShopDialog.h"
#include "npcs/EndingGate.h"
#include "objects/MapObject.h"
#include "platform/graphics/GraphicsDevice.h"
#include "tools/levelplay/LevelChecks.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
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

// The share of a work bar that a control may hide: with its lower half in
// sight the fill still tells how far the work is.
constexpr float kMostHiddenBar = 0.5f;

// The level points of an object's picture that a control may hide: a tree's
// tip or a roof's ridge behind the HUD goes unnoticed, a roof cut off does not.
constexpr float kLeastHiddenPicture = 200.0f;

// How far an object's picture may reach past its rectangle: a building's flag.
constexpr float kPictureReach = 64.0f;

// A screen width, what it shows of the level and the HUD's controls on it.
struct Screen {
    int width;
    FloatRect rect;
    std::vector<Game::GUI::CoveringControl> controls;
};

std::vector<Screen> ScreensOf(Game::GUI& hud)
{
    const bool widescreen = gWidescreen;
    const int offset = gWidescreenOffset;
    std::vector<Screen> screens;
    for (const ScreenWidth& screen : kScreenWidths) {
        gWidescreen = screen.offset > 0;
        gWidescreenOffset = screen.offset;
        screens.push_back(
            {screen.width,
             {-float(screen.offset), 0.0f, 1024.0f + 2.0f * float(screen.offset), 768.0f},
             hud.CoveringControls()});
    }
    gWidescreen = widescreen;
    gWidescreenOffset = offset;
    return screens;
}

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

// Whether the object's picture may reach under a control on any screen, so
// that it is worth drawing.
bool NearControls(const GameObject& object, FloatPoint camera, const std::vector<Screen>& screens)
{
    const FloatRect reach{object.x + camera.x - kPictureReach, object.y + camera.y - kPictureReach,
                          object.w + 2.0f * kPictureReach, object.h + 2.0f * kPictureReach};
    for (const Screen& screen : screens) {
        for (const Game::GUI::CoveringControl& control : screen.controls) {
            if (Area(Overlap(reach, control.rect)) > 0.0f) {
                return true;
            }
        }
    }
    return false;
}

bool GatheringZone(const GameObject& object)
{
    return dynamic_cast<const Game::LevelCompletedWorkerZone*>(&object) != nullptr;
}

// An object that takes a touch now or has work to order once it wakes (a
// hidden nest, a ship on its way in, a secret chest), and the exit gate and
// the zones the settlers gather and cheer in, where the level's end plays
// before the player's eyes.
bool Watched(const GameObject& object)
{
    const auto* mapObject = dynamic_cast<const Game::MapObject*>(&object);
    return mapObject != nullptr &&
           (object.acceptsTouch || mapObject->actionInfo != nullptr || GatheringZone(object) ||
            dynamic_cast<const Game::EndingGate*>(&object) != nullptr);
}

// Where the player finds the object: its touch area and the spots its
// workers stand on, in level points.
struct Place {
    std::string name;
    FloatRect touch;
    std::vector<FloatPoint> spots;
    const char* spotKind = "work spot";
};

// The object as it stands, with its bounds moved by shift.
Place PlaceOf(GameObject& object, const Level& level, const std::string& name, FloatPoint shift)
{
    if (object.IsInCameraSpace()) {
        const FloatPoint camera = level.CameraOffset();
        shift = {shift.x + camera.x, shift.y + camera.y};
    }
    // A gathering zone takes no touch: its spot is what the player sees.
    const bool zone = GatheringZone(object);
    const FloatRect touch = zone ? FloatRect{} : object.TouchArea();
    Place place{name,
                {touch.x + shift.x, touch.y + shift.y, touch.width, touch.height},
                {},
                zone ? "gathering spot" : "work spot"};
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

// The frame pixels an object's picture covers at least half, found by
// drawing the object alone on black and on white over the widest screen,
// shrunk to fit the frame.
class Ink {
public:
    Ink(GameObject& object, FloatPoint camera);

    // In level points; empty when nothing is drawn on the widest screen.
    const FloatRect& Bounds() const { return m_bounds; }
    // The level points of the picture inside the rectangle.
    float AreaIn(const FloatRect& rect) const;

private:
    platform::PixelImage DrawnOn(GameObject& object, const Transform2D& place, Color background);
    FloatPoint PointOf(int column, int row) const;

    float m_scale = 1.0f;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    std::vector<bool> m_covered;
    FloatRect m_bounds;
};

// Where the level draws the object, on the widest screen shrunk by scale
// with its left edge at the frame's; a mirrored placement turned about the
// object's middle as the level turns it.
Transform2D DrawingPlace(const GameObject& object, FloatPoint camera, float scale)
{
    const Transform2D place = Game::Then(
        Game::Translation(camera.x + kWidescreenMaxOffset, camera.y), Transform2D::Scale(scale));
    if (object.instanceDescriptor == nullptr || !object.instanceDescriptor->Flip) {
        return place;
    }
    const float axis = object.x + object.w / 2.0f;
    return Game::Then(
        Transform2D{{-1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 2.0f * axis, 0.0f, 1.0f}, false}, place);
}

Ink::Ink(GameObject& object, FloatPoint camera)
{
    m_scale =
        std::min(float(gRenderer->width) / (float(kVirtualWidth) + 2.0f * kWidescreenMaxOffset),
                 float(gRenderer->height) / float(kVirtualHeight));
    const Transform2D place = DrawingPlace(object, camera, m_scale);
    const platform::PixelImage dark = DrawnOn(object, place, Color::Black);
    const platform::PixelImage light = DrawnOn(object, place, Color::White);
    const auto width = int(std::min(dark.width, light.width));
    const auto height = int(std::min(dark.height, light.height));
    int right = -1;
    int bottom = -1;
    std::vector<bool> covered(size_t(width) * size_t(height));
    m_left = width;
    m_top = height;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // What the background still shows through, in the green channel.
            const int through = light.At(column, row)[1] - dark.At(column, row)[1];
            if (through < 128) {
                covered[size_t(row * width + column)] = true;
                m_left = std::min(m_left, column);
                m_top = std::min(m_top, row);
                right = std::max(right, column);
                bottom = std::max(bottom, row);
            }
        }
    }
    if (right < 0) {
        return;
    }
    m_width = right + 1 - m_left;
    for (int row = m_top; row <= bottom; ++row) {
        const auto start = covered.begin() + row * width;
        m_covered.insert(m_covered.end(), start + m_left, start + right + 1);
    }
    const FloatPoint first = PointOf(m_left, m_top);
    const FloatPoint last = PointOf(right + 1, bottom + 1);
    m_bounds = {first.x, first.y, last.x - first.x, last.y - first.y};
}

platform::PixelImage Ink::DrawnOn(GameObject& object, const Transform2D& place, Color background)
{
    if (!gRenderer->BeginFrame()) {
        return {};
    }
    gRenderer->SetTransform(Game::Game::ScreenMatrix(*gRenderer));
    grClearRenderTarget(nullptr, background.ToArgb());
    const Transform2D kept = gRenderer->transform2D;
    gRenderer->transform2D = place;
    object.Draw(gRenderer);
    gRenderer->transform2D = kept;
    gRenderer->EndFrame(false);
    grPresent(nullptr, nullptr);
    return grGetDevice()->ReadBackBuffer();
}

FloatPoint Ink::PointOf(int column, int row) const
{
    return {float(column) / m_scale - kWidescreenMaxOffset, float(row) / m_scale};
}

float Ink::AreaIn(const FloatRect& rect) const
{
    int count = 0;
    const auto rows = int(m_covered.size()) / std::max(m_width, 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < m_width; ++column) {
            const FloatPoint middle = PointOf(m_left + column, m_top + row);
            const FloatPoint centre{middle.x + 0.5f / m_scale, middle.y + 0.5f / m_scale};
            count += m_covered[size_t(row * m_width + column)] && Holds(rect, centre) ? 1 : 0;
        }
    }
    return float(count) / (m_scale * m_scale);
}

void CheckPicture(const std::string& name, const Ink& ink, const Screen& screen,
                  LevelProblems& problems)
{
    for (const Game::GUI::CoveringControl& control : screen.controls) {
        if (ink.AreaIn(control.rect) >= kLeastHiddenPicture) {
            problems.Report(name + ": its picture (" + Describe(ink.Bounds()) +
                            ") is drawn under the " + control.name + " (" + Describe(control.rect) +
                            ") at " + std::to_string(screen.width) + "x768");
        }
    }
}

void CheckPlace(const Place& place, const Screen& on, LevelProblems& problems)
{
    const FloatRect& screen = on.rect;
    const std::vector<Game::GUI::CoveringControl>& controls = on.controls;
    const int width = on.width;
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
                problems.Report(place.name + ": its " + place.spotKind + ' ' + Describe(spot) +
                                " is under the " + control.name + at);
            }
        }
    }
}

// A building's work bar where the level draws it.
struct WorkBar {
    std::string name;
    FloatRect rect;
};

WorkBar WorkBarOf(Game::BuildingObject& building, const Level& level, const std::string& name)
{
    FloatRect rect = building.WorkBarRect();
    if (building.workBar->IsInCameraSpace()) {
        const FloatPoint camera = level.CameraOffset();
        rect = {rect.x + camera.x, rect.y + camera.y, rect.width, rect.height};
    }
    return {name, rect};
}

// The bar of each kind the shop offers, as a purchase puts it on the place.
void AddOfferedBars(const Handle& place, const Level& level, std::vector<WorkBar>& bars)
{
    Game::ShopDialog::LookAtOfferedBuildings([&](Game::BuildingObject& building) {
        building.buildPlace = place;
        building.UpdateBounds();
        bars.push_back(
            WorkBarOf(building, level, KindName(*Game::ObjectOf(place)) + " once built on"));
    });
}

// The bars shown only while units build, repair or work a building: each
// standing building's, and on every build place those of the kinds the
// player may buy there, a standing building's place too, as it may be
// pulled down and built anew.
std::vector<WorkBar> WorkBarsOf(const Level& level)
{
    std::vector<WorkBar> bars;
    // The buildings the shop offers are made while the places are looked at,
    // and a made building's effects join the level for a moment: the places
    // are gathered first.
    std::vector<Handle> places;
    for (const Handle& handle : level.objects) {
        auto* building = Game::ObjectAs<Game::BuildingObject>(handle);
        if (building != nullptr && !building->flaggedForRemoval) {
            bars.push_back(WorkBarOf(*building, level, KindName(*building)));
        }
        if (Game::ObjectAs<Game::BuildPlace>(handle) != nullptr) {
            places.push_back(handle);
        }
    }
    for (const Handle& place : places) {
        AddOfferedBars(place, level, bars);
    }
    return bars;
}

void CheckWorkBars(const Level& level, const std::vector<Screen>& screens, LevelProblems& problems)
{
    const std::vector<WorkBar> bars = WorkBarsOf(level);
    // The kinds bought on a place, and the building standing there, share
    // their bar: it is told once, by the first.
    std::set<std::string> reported;
    for (const Screen& screen : screens) {
        for (const WorkBar& bar : bars) {
            for (const Game::GUI::CoveringControl& control : screen.controls) {
                const std::string where = Describe(bar.rect) + ") is under the " + control.name +
                                          " (" + Describe(control.rect) + ") at " +
                                          std::to_string(screen.width) + "x768";
                if (Area(Overlap(bar.rect, control.rect)) >= kMostHiddenBar * Area(bar.rect) &&
                    reported.insert(where).second) {
                    problems.Report(bar.name + ": its work bar (" + where);
                }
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
    const std::vector<Screen> screens = ScreensOf(*hud);
    for (const Screen& screen : screens) {
        for (const Handle& handle : level.objects) {
            GameObject* object = Game::ObjectOf(handle);
            if (object != nullptr && Watched(*object)) {
                for (const Place& place : PlacesOf(*object, level)) {
                    CheckPlace(place, screen, problems);
                }
            }
        }
    }
    for (const Handle& handle : level.objects) {
        GameObject* object = Game::ObjectOf(handle);
        if (object == nullptr || !Watched(*object) || object->flaggedForRemoval) {
            continue;
        }
        const FloatPoint camera = object->IsInCameraSpace() ? level.CameraOffset() : FloatPoint{};
        if (NearControls(*object, camera, screens)) {
            const Ink ink(*object, camera);
            for (const Screen& screen : screens) {
                CheckPicture(KindName(*object), ink, screen, problems);
            }
        }
    }
    CheckWorkBars(level, screens, problems);
}

} // namespace levelplay
