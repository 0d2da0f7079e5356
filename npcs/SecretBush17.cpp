/*
 * Lets workers search a bush once for its goal. The bush keeps its picture at full strength, so
 * the done flag alone records the search and makes Usable false. Set-up, sparkle and the goal step
 * come from the base class.
 */
#include "npcs/SecretBush17.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

struct BushLook {
    const char* picture;
    const char* sparkles;
};

constexpr BushLook kBushLooks[] = {
    {"data\\images\\objects\\questitems\\bush_to_hide_0",
     "Objects\\secret_bush17_0\\quest_particles"},
    {"data\\images\\objects\\questitems\\bush_to_hide_1",
     "Objects\\secret_bush17_1\\quest_particles"},
};

} // namespace

SecretBush17::SecretBush17(const ObjectEditor* type)
{
    Init(type);
}

void SecretBush17::Init(const ObjectEditor* type)
{
    // The null test and the variant test both come before the table is indexed. A missing type or
    // a variant such as 2 yields two null names, and SetUp then creates neither picture nor
    // sparkle.
    const bool known = type != nullptr && HasVariant(type->Variant);
    const BushLook look = known ? kBushLooks[type->Variant] : BushLook{nullptr, nullptr};
    SetUp(gGame->objectsInfo.SecretBush, "secret bush17 info", look.picture, look.sparkles, kGoal);
    done = false;
}

void SecretBush17::DoAction()
{
    WorkStep search;
    search.action = String("action");
    search.duration = actionInfo->TimeCost;
    search.onFinish = Delegate(ownIndex, &SecretBush17::OnWorkFinished);
    search.idleSeconds = 1.0f;
    search.carryTo = Level::Current()->mapPoint;
    search.carryTask = NewTaskToTarget;
    search.idleBeforeCarry = true;
    OrderStandardJob(*this, *actionInfo, search);
}

void SecretBush17::OnWorkFinished(Handle)
{
    // Set before the goal is advanced, so the bush already counts as used up when its step is
    // reported.
    done = true;
    Explored();
}

} // namespace Game
