/*
 * Simulates drifting snow clouds, marks the buildings that lie in darkness, and renders clouds and
 * lights into a map that Draw lays over the scene. Update moves the clouds first and then tests
 * the buildings; RenderMap has to run before Draw for the map to show the present clouds. The
 * darkness test works from light ranges and building rectangles and does not read the rendered
 * map, so a change to the look of the lights leaves the frozen flags as they are.
 */
#include "environment/Blizzard.h"

#include "buildings/BuildingObject.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/graphics/BlendState.h"
#include "flow/Level.h"
#include "framework/core/HandleOf.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Game {

namespace {

// Clouds drive down to the right, 30 degrees below the horizontal.
constexpr float kBlizzardHeading = 2.0943952f;
constexpr float kBlizzardLeftEdge = -171.0f;
constexpr float kBlizzardSpawnLeft = -1195.0f;
// The light map starts white at alpha 1: only clouds and lights let the scene through.
constexpr Color kBlizzardClear{255, 255, 255, 1};
constexpr Color kBlizzardCloudColour{255, 0, 0, 200};

} // namespace

Blizzard::Blizzard()
{
    Init();
}

void Blizzard::Init()
{
    FogMode = false;
    Strength = 0.01f;
    cloud = NewAnimation("data\\images\\particles\\Snowcloud");
    cloudWidth = cloud->GetWidth();
    cloudHeight = cloud->GetHeight();
    maxClouds = kMaxClouds;
    lifetime = kCloudLifetime;
    Map = Image::CreateRenderTarget(kMapSize, kMapSize);
    x = 0.0f;
    y = 0.0f;
    w = 1024.0f;
    h = 768.0f;
    layer = kLayer;
    emissionCarry = 0.0f;
}

void Blizzard::Update(float dt)
{
    UpdateClouds(dt);
    UpdateDarkness();
}

void Blizzard::UpdateClouds(float dt)
{
    // With 100 clouds and a lifetime of 2 s this asks for 50 clouds a second. At 1/60 s the first
    // step wants 0.83 and spawns none; the second wants 1.67, spawns one and carries 0.67 on.
    const float wanted = static_cast<float>(maxClouds) * dt / lifetime + emissionCarry;
    int32_t spawn = static_cast<int32_t>(wanted);
    emissionCarry = wanted - static_cast<float>(spawn);
    for (Particle& particle : clouds) {
        // Spent clouds are reused before new ones are made. One that finds no spawn left in this
        // step keeps drifting and is still drawn.
        if ((particle.age > lifetime || particle.y > 768.0f) && spawn > 0) {
            Respawn(particle);
            --spawn;
        }
        // The cloud moves by the speed it had before this step's acceleration.
        const float speed = particle.speed;
        particle.speed = speed + 6.0f * dt;
        particle.x += particle.directionX * speed * dt;
        particle.y += particle.directionY * speed * dt;
        particle.age += dt;
    }
    // What the reuse left over is added after the loop, so the array does not grow while it is
    // being walked. The comparison is strict: with a limit of 100, growth stops at 99 clouds.
    if (spawn > 0 && clouds.Count() + spawn < maxClouds) {
        for (; spawn > 0; --spawn) {
            Particle particle;
            Respawn(particle);
            clouds.Add(particle);
        }
    }
}

void Blizzard::Respawn(Particle& particle)
{
    particle.x = static_cast<float>(Random::Int(static_cast<int32_t>(kBlizzardSpawnLeft), 1024));
    // Clouds starting near or right of the left edge begin three cloud heights above the top.
    // Those further left may begin at any height down to 768, as their heading carries them in
    // from the side.
    if (particle.x > kBlizzardLeftEdge - cloudWidth) {
        particle.y = -3.0f * cloudHeight;
    } else {
        const int32_t height = static_cast<int32_t>(cloudHeight);
        particle.y = static_cast<float>(Random::Int(-3 * height, 768));
    }
    // The heading is measured from straight up: 120 degrees gives about 0.87 to the right and 0.5
    // down.
    particle.directionX = Math::Sin(kBlizzardHeading);
    particle.directionY = -Math::Cos(kBlizzardHeading);
    particle.scale = Random::Float(3.0f, 6.0f);
    // A negative starting age lengthens the life, so a cloud becomes due for reuse by age after 2
    // to about 5.1 seconds. It also puts the clouds' sway out of step.
    particle.age = Random::Float(-Math::Pi, 0.0f);
    particle.speed = Random::Float(300.0f, 750.0f);
}

FloatRect Blizzard::LitArea(const BuildingObject& building)
{
    const ObjectEditor* type = building.typeDescriptor;
    if (type != nullptr && type->TouchWidth != 0.0f && type->TouchHeight != 0.0f) {
        return {building.x + type->TouchX, building.y + type->TouchY, type->TouchWidth,
                type->TouchHeight};
    }
    return {building.x, building.y, building.w, building.h};
}

bool Blizzard::Reaches(const GameObject& light, const FloatRect& area)
{
    const float range =
        light.instanceDescriptor != nullptr ? light.instanceDescriptor->Range : 0.0f;
    const float cx = light.x + light.w * 0.5f;
    const float cy = light.y + light.h * 0.5f;
    const std::array<FloatPoint, 4> corners{{{area.x, area.y},
                                             {area.x + area.width, area.y},
                                             {area.x, area.y + area.height},
                                             {area.x + area.width, area.y + area.height}}};
    // Only the corners are measured, from the centre of the light. A light in the middle of a 200
    // by 200 area is about 141 from each corner and needs a range above about 236 to count. With a
    // range of 0 the strict comparison fails even at distance 0.
    return std::any_of(corners.begin(), corners.end(), [&](const FloatPoint& corner) {
        const float dx = corner.x - cx;
        const float dy = corner.y - cy;
        // 0.6 as 3/5, so that a corner exactly at the reach stays out.
        return 5.0f * std::sqrt(dx * dx + dy * dy) < 3.0f * range;
    });
}

void Blizzard::UpdateDarkness()
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    // Lights and buildings are gathered in one pass before any test, because a building may come
    // earlier in the level's list than the light that reaches it.
    std::vector<const GameObject*> lights;
    std::vector<HandleOf<BuildingObject>> buildings;
    for (const Handle& handle : level->objects) {
        const GameObject* object = ObjectOf(handle);
        if (object->glowing) {
            lights.push_back(object);
        }
        if (HandleOf<BuildingObject> building = HandleCast<BuildingObject>(handle)) {
            buildings.push_back(building);
        }
    }
    for (const HandleOf<BuildingObject>& building : buildings) {
        const FloatRect area = LitArea(*building);
        // With no glowing object on the level the list is empty and none_of is true, so every
        // building goes dark.
        const bool dark = std::none_of(lights.begin(), lights.end(), [&](const GameObject* light) {
            return Reaches(*light, area);
        });
        // Acting only on a change means that the action is cancelled once, when darkness falls,
        // and not again on each update spent in it.
        if (building->frozen != dark) {
            building->frozen = dark;
            if (dark) {
                building->CancelAction();
            }
        }
    }
}

void Blizzard::RenderMap(Renderer* renderer)
{
    DrawLightMap(renderer);
}

void Blizzard::DrawLightMap(Renderer* renderer)
{
    // The matrix returned here has to be kept until EndMap, which takes it back after the drawing.
    const Matrix4 screen = BeginMap(*renderer);
    ClearMap(*renderer, kBlizzardClear);
    // Set after the clear, so that overlapping clouds and lights add up on the cleared map.
    renderer->SetBlendState(&BlendState::Additive);
    DrawClouds(*renderer);
    DrawLights(*renderer);
    EndMap(*renderer, screen);
}

void Blizzard::DrawClouds(Renderer& renderer)
{
    for (const Particle& particle : clouds) {
        // The sway is added only to the drawn position and grows with the scale: at scale 4 it
        // reaches 60 to either side, repeating about every 2.1 seconds.
        const FloatRect rect{particle.x + Math::Sin(3.0f * particle.age) * 15.0f * particle.scale,
                             particle.y, particle.scale * cloudWidth, particle.scale * cloudHeight};
        cloud->DrawStretched(&renderer, rect, -std::atan(particle.directionX), {0.5f, 0.5f},
                             kBlizzardCloudColour);
    }
}

void Blizzard::Draw(Renderer* renderer)
{
    LayMap(*renderer, Color::White);
}

} // namespace Game
