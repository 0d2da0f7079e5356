#include "npcs/Treasure.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"

namespace Game {

Treasure::Treasure()
{
    Init();
}

Treasure::~Treasure()
{
    source.Release();
    tokenImage.Release();
}

void Treasure::Init() {}

void Treasure::SpringFrom(const Handle& from)
{
    source = from;
    const GameObject* anchor = ObjectOf(from);
    if (anchor != nullptr && tokenImage) {
        const FloatPoint spot = anchor->GetHotSpot();
        x = anchor->x + spot.x - tokenImage->GetWidth() / 2.0f;
        y = restY = anchor->y + spot.y - tokenImage->GetHeight();
        w = tokenImage->GetWidth();
        h = tokenImage->GetHeight();
        arc.Start(y, -kSpringSpeed);
    }
    // Over the map's objects, where nothing hides it from the pointer.
    layer = 1;
    acceptsTouch = hoverHighlight = true;
    GameScreen::Add(gGame->currentScreen, Handle(ownIndex));
}

void Treasure::Update(float dt)
{
    if (arc.Moving()) {
        AdvanceFall(arc, restY, kBounce, dt, y);
    }
}

void Treasure::Draw(Renderer* renderer)
{
    if (tokenImage) {
        tokenImage->Draw(renderer, {x, y}, Color::White);
    }
}

} // namespace Game
