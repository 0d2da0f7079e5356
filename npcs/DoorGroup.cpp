/*
 * Matches objects by the order number of their placement and switches the fires of one group in a
 * single walk over the current level's objects, where group -1 takes in fires without a placement.
 */
#include "npcs/DoorGroup.h"

#include "descriptors/GameObjectEditor.h"
#include "environment/Fire.h"
#include "flow/Level.h"

namespace Game {

int32_t GroupOf(const GameObject& object)
{
    return object.instanceDescriptor != nullptr ? object.instanceDescriptor->Order : -1;
}

Fire* SetGroupFires(int32_t group, bool lit)
{
    const Level* level = Level::Current();
    Fire* last = nullptr;
    if (level == nullptr) {
        return last;
    }
    for (const Handle& object : level->objects) {
        if (auto* fire = ObjectAs<Fire>(object); fire != nullptr && GroupOf(*fire) == group) {
            fire->lit = lit;
            last = fire;
        }
    }
    return last;
}

} // namespace Game
