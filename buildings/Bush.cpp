#include "buildings/Bush.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"

namespace Game {

Bush::Bush(Handle screen)
{
    shadow = New<AnimationObject>("data\\images\\objects\\trees\\bush\\shadow");
    snowImage = NewAnimation("data\\images\\objects\\trees\\bush\\snow");
    fullImage = NewAnimation("data\\images\\objects\\trees\\bush\\bush_berry");
    emptyImage = NewAnimation("data\\images\\objects\\trees\\bush\\bush_empty");
    shadowPlacement.Visible = false;
    shadow->instanceDescriptor = &shadowPlacement;
    shadow->layer = -2;
    GameScreen::Add(screen, shadow);
    actionInfo = &gGame->objectsInfo.Bush;
    textKey = String("bush info");
}

// The shadow may outlive the bush on a screen being torn down.
Bush::~Bush()
{
    if (shadow) {
        shadow->instanceDescriptor = nullptr;
    }
}

void Bush::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(screen, shadow);
}

void Bush::UpdateBounds()
{
    FoodSource::UpdateBounds();
    if (instanceDescriptor != nullptr) {
        shadowPlacement.X = instanceDescriptor->X;
        shadowPlacement.Y = instanceDescriptor->Y;
        shadow->UpdateBounds();
    }
}

} // namespace Game
