/*
 * Holds the text key of each goal kind in one static array shared by the whole program.
 * BuildGoalTextTable first has Reset give the array its full size, then turns the literals into
 * String objects, one per kind. After that the table is only read: At looks up a key by kind and
 * Count gives the number of kinds. GoalsPanel takes both its item count and its items' text keys
 * from here, so the table has to be built before a panel is made.
 */
#include "hud/GoalTextTable.h"

namespace {

// Kinds 0 to 49 are resource and building goals, 50 to 125 the quests.
constexpr const char* kGoalKeys[GoalTextTable::kGoalKindCount] = {
    "wood goal",
    "stone goal",
    "silver goal",
    "food goal",
    "bridge goal",
    "long bridge goal",
    "stair goal",
    "deck goal",
    "road woods goal",
    "tree goal",
    "light fire goal",
    "quest chest goal",
    "upgrade main building goal",
    "build house1 goal",
    "build house2 goal",
    "build house3 goal",
    "build house4 goal",
    "build house5 goal",
    "build house6 goal",
    "build foodfactory1 goal",
    "build woodfactory1 goal",
    "build stonefactory1 goal",
    "build foodfactory2 goal",
    "build woodfactory2 goal",
    "build stonefactory2 goal",
    "destroy house1 goal",
    "destroy house2 goal",
    "destroy house3 goal",
    "destroy house4 goal",
    "destroy house5 goal",
    "destroy house6 goal",
    "destroy foodfactory1 goal",
    "destroy woodfactory1 goal",
    "destroy stonefactory1 goal",
    "destroy foodfactory2 goal",
    "destroy woodfactory2 goal",
    "destroy stonefactory2 goal",
    "restore settlement goal",
    "upgrade house11 goal",
    "upgrade house21 goal",
    "upgrade house31 goal",
    "upgrade house41 goal",
    "upgrade house51 goal",
    "upgrade house61 goal",
    "upgrade house12 goal",
    "upgrade house22 goal",
    "upgrade house32 goal",
    "upgrade house42 goal",
    "upgrade house52 goal",
    "upgrade house62 goal",
    "repair fences goal info",
    "find flowers goal info",
    "find secret path goal info",
    "build druid hut goal info",
    "activate totem goal info",
    "find gate key goal info",
    "open tutorial end gate goal info",
    "find right path goal info",
    "restore wheat field goal info",
    "repair shuttle goal info",
    "drive away bear goal info",
    "collect acorns goal info",
    "restore trees goal info",
    "pontoon goal info",
    "collect crate boxes goal info",
    "repair stone pillar goal info",
    "drive away spider goal info",
    "bring chest back goal info",
    "collect cole goal info",
    "build ship goal info",
    "build snowman goal info",
    "remove spider nest goal info",
    "remove web goal info",
    "talk druid goal info",
    "light signal fire goal info",
    "demolish ruins goal info",
    "find compass goal info",
    "repair boat station goal info",
    "repair chapel goal info",
    "repair sledge goal info",
    "talk preacher goal info",
    "talk trader goal info",
    "load cargo ship goal info",
    "demolish broken ship goal info",
    "repair air station goal info",
    "talk indian goal info",
    "explore caves goal info",
    "explore secret boat goal info",
    "explore secret bush goal info",
    "talk lovers goal info",
    "win tic tac goal info",
    "use boiler goal info",
    "care deers goal info",
    "repear kolonna goal info",
    "return to indian goal info",
    "clean the circus goal info",
    "gather gold goal info",
    "build food field goal info",
    "sow food field goal info",
    "talk head hunter goal info",
    "return head hunter goal info",
    "set kelvors free goal info",
    "crash fallen tree goal info",
    "extinguish forest fire goal info",
    "extinguish vigvam goal info",
    "save burned indian goal info",
    "collect totem pieces goal info",
    "repair totem of rain goal info",
    "use totem of rain goal info",
    "repair empty ship place goal info",
    "speak burned indian goal info",
    "remove cocoon goal info",
    "use door lever goal info",
    "remove broken door goal info",
    "alchemy quest 0 goal info",
    "talk indian boss goal info",
    "alchemy quest 1 goal info",
    "alchemy quest 2 goal info",
    "talk indian priest goal info",
    "stop plague goal info",
    "pay indian boss goal info",
    "build wells goal info",
    "air ship build goal info",
    "air ship set sail goal info",
    "air ship set baloons goal info",
    "destroy plague nests goal info",
};

} // namespace

FixedArray<String> GoalTextTable::s_keys;

// Hands out a reference into the shared array, not a copy, so a caller must not keep it across
// Clear, which releases the keys.
const String& GoalTextTable::At(int32_t kind)
{
    return s_keys.At(kind);
}

void GoalTextTable::Reset()
{
    s_keys.Resize(kGoalKindCount);
}

void GoalTextTable::Clear()
{
    s_keys.Clear();
}

// GoalsPanel::Init sizes its item list by this count, and the panel drops prerequisite kinds at or
// above it, so it is also the upper bound of a valid goal kind.
int32_t GoalTextTable::Count()
{
    return s_keys.Count();
}

void BuildGoalTextTable()
{
    // The loop assigns to elements that must already exist, so the sizing comes first. Because
    // nothing is appended, a second run overwrites the same slots instead of growing the table.
    GoalTextTable::Reset();
    for (int32_t kind = 0; kind < GoalTextTable::kGoalKindCount; ++kind) {
        // The position in the literal list is the goal kind: kind 12 gets "upgrade main building
        // goal" and kind 50 "repair fences goal info". A key inserted in the middle shifts every
        // kind after it. A list shorter than kGoalKindCount still compiles and leaves null
        // pointers at its end, so the list and the count have to change together.
        GoalTextTable::s_keys.At(kind) = String(kGoalKeys[kind]);
    }
}
