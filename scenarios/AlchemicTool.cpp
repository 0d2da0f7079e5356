#include "scenarios/AlchemicTool.h"

#include "flow/Level.h"
#include "scenarios/LevelScenarioAlchemy.h"

namespace Game {

namespace {

LevelScenarioAlchemy* LevelAlchemy()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<LevelScenarioAlchemy>(level->scenario) : nullptr;
}

} // namespace

void AlchemicTool::DoAction()
{
    if (LevelScenarioAlchemy* alchemy = LevelAlchemy()) {
        alchemy->toolBusy = true;
    }
    workProgress = 0.0f;
}

void AlchemicTool::CancelAction()
{
    if (LevelScenarioAlchemy* alchemy = LevelAlchemy()) {
        alchemy->toolBusy = false;
    }
    MapObject::CancelAction();
}

} // namespace Game
