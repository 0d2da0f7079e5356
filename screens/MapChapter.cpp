/*
 * Shows a chapter's picture with an additive light over it. The picture is an object of its own
 * that OnAdd puts on the same screen at layer 0, while the chapter sits at layer 2 and draws only
 * the light. Update steps lightLevel by the lit flag, and Draw combines that level with the clock
 * into an opacity.
 */
#include "screens/MapChapter.h"

#include "engine/graphics/BlendState.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"

#include <cmath>

namespace Game {

namespace {

constexpr FloatPoint kMapChapterPlace{-171.0f, 0.0f};
constexpr int32_t kMapChapterLightLayer = 2;
constexpr float kMapChapterLightRate = 2.0f;

String MapChapterPicturePath(int32_t chapter)
{
    return String("data\\images\\map\\chapter_") + String::FromInt(chapter);
}

} // namespace

MapChapter::MapChapter(int32_t chapter)
{
    picture = New<AnimationObject>(MapChapterPicturePath(chapter));
    picture->x = kMapChapterPlace.x;
    picture->y = kMapChapterPlace.y;
    picture->layer = 0;
    light = NewAnimation(MapChapterPicturePath(chapter) + String("_light"));
    lit = false;
    lightLevel = 0.0f;
    clock = 0.0f;
    layer = kMapChapterLightLayer;
}

void MapChapter::OnAdd(Handle screen)
{
    GameScreen::Add(screen, picture);
    GameObject::OnAdd(screen);
}

void MapChapter::Update(float dt)
{
    clock += dt;
    lightLevel = StepFade(lightLevel, lit, kMapChapterLightRate, dt);
}

float MapChapter::LightAlpha() const
{
    // The sine keeps the factor between 0.4 and 0.6, so at level 1 the light pulses around half
    // opacity about every 2.1 seconds.
    return (std::sin(3.0f * clock) * 0.1f + 0.5f) * lightLevel;
}

void MapChapter::Draw(Renderer* renderer)
{
    const BlendState* before = renderer->GetBlendState();
    renderer->SetBlendState(&BlendState::Additive);
    light->Draw(renderer, kMapChapterPlace, WhiteAlpha(LightAlpha()));
    renderer->SetBlendState(before);
}

} // namespace Game
