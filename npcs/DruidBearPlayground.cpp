/*
 * Makes the bear, sets it down at the playground's first worker point and passes it to the screen
 * and off again along with the playground. The constructor builds it through Init, so OnAdd and
 * OnRemove already have a bear to hand on.
 */
#include "npcs/DruidBearPlayground.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "npcs/DruidBear.h"

namespace Game {

DruidBearPlayground::DruidBearPlayground(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    Init(type, instance);
}

DruidBearPlayground::~DruidBearPlayground()
{
    bear.Release();
}

void DruidBearPlayground::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    bear = New<DruidBear>();
    if (type != nullptr && instance != nullptr && type->WorkerPoints.Count() > 0) {
        const DescriptorPoint& point = type->WorkerPoints.At(0);
        const ObjectEditor* look = bear->typeDescriptor;
        // HotSpotX and HotSpotY are fractions of the bear's size, so its hot spot and not its
        // corner lands on the point: at 300 with hot spot 0.5 and width 128, x becomes 236.
        bear->x = static_cast<float>(instance->X + point.X) - look->HotSpotX * bear->w;
        bear->y = static_cast<float>(instance->Y + point.Y) - look->HotSpotY * bear->h;
    }
    w = h = kSize;
    acceptsTouch = hoverHighlight = selectable = false;
    actionInfo = nullptr;
}

void DruidBearPlayground::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    if (auto* level = ObjectAs<Level>(screen)) {
        level->bearPlayground = Handle(ownIndex);
    }
    GameScreen::Add(screen, bear);
}

void DruidBearPlayground::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, bear);
}

void DruidBearPlayground::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    x = at.x;
    y = at.y;
    w = h = kSize;
}

} // namespace Game
