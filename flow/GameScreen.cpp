// STAND-IN until the screens exist.
#include "flow/GameScreen.h"

namespace Game {

Handle GameScreen::AddObject(Handle object)
{
    objects.Add(object);
    return object;
}

void GameScreen::RemoveObject(Handle object)
{
    const int32_t index = objects.IndexOf(object);
    if (index >= 0) {
        objects.RemoveAt(index);
    }
}

FloatPoint GameScreen::ScreenToMap(Handle, const FloatPoint& point)
{
    return point;
}

void GameScreen::OnTypedCode(const String&) {}

void GameScreen::OnTouchDown(const FloatPoint&, int32_t) {}

void GameScreen::OnTouchMove(const FloatPoint&, int32_t) {}

void GameScreen::OnTouchUp(const FloatPoint&, int32_t) {}

void GameScreen::OnMouseMove(const FloatPoint&) {}

void GameScreen::Update(float) {}

void GameScreen::OnDoubleTap(const FloatPoint&, int32_t) {}

void GameScreen::OnWheel(float) {}

void GameScreen::Draw(Renderer*) {}

} // namespace Game
