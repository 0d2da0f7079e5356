/*
 * Sets up a shadowed food source that begins empty and waiting to regrow.
 */
#include "buildings/Nest.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"

namespace Game {

Nest::Nest(Handle screen)
{
    Init(screen);
}

void Nest::Init(const Handle& screen)
{
    AttachShadow(screen, "data\\images\\objects\\nest\\nest_shadow");
    emptyImage = NewAnimation("data\\images\\objects\\nest\\nest_empty");
    fullImage = NewAnimation("data\\images\\objects\\nest\\eggs");
    actionInfo = &gGame->objectsInfo.Nest;
    textKey = String("nest info");
    foodShare = 0.0f;
    justGathered = true;
    const float period = actionInfo->TimeUpdate;
    // The random span keeps nests from filling in unison: a period of 20 gives 10 to 30. Needs
    // actionInfo set first.
    regrowthTimer = Random::Float(0.5f * period, 1.5f * period);
}

} // namespace Game
