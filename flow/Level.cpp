/*
 * Sets up a level's defaults, keeps its objects known to the forest fire and the walk map, and
 * answers for the current level's row, mode and title. Construction runs through Init, which puts
 * the refusal icon and the red strip on the screen before Load reads the level's files. Objects
 * that come or go pass the fire manager first and the base screen second. Registering with the
 * walk map is a separate step, which AddObject does not do. CurrentRow and SelectedMode read
 * gGame, so their answers follow the current level and player, not a given instance.
 */
#include "flow/Level.h"

#include "buildings/MainBuilding.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/LevelScreenRedStrip.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/main/GameMain.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/Player.h"
#include "gui/GUI.h"
#include "gui/InfoIcon.h"
#include "hud/GoalsPanel.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "scenarios/ForestFireManager.h"
#include "units/navigation/LevelMap.h"

namespace Game {

namespace {

constexpr int32_t kMainBuildingType = 11;
// A level numbered so is a bonus level.
constexpr int32_t kBonusLevel = 999;
constexpr int32_t kRefusalIconLayer = 100;

bool BlocksCells(const ObjectEditor& type)
{
    for (const Array<IntPoint>& cells : type.UsedPoints) {
        if (cells.Count() > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

Level::Level(int32_t number)
{
    Init(number);
}

Level::~Level()
{
    // The metadata is reached through a shared instance, so the flag has to be cleared here when
    // the level goes.
    MetadataNative::Metadata::Instance()->Level.Loaded = false;
}

void Level::Init(int32_t number)
{
    levelIndex = levelNumber = number;
    updateCount = 0;
    clockStopped = false;
    elapsed = 0.0f;
    // Without these pictures the program ends; the log names the missing one first.
    try {
        LoadSigns();
    } catch (const ProgramError& error) {
        LogPrintf("%s", error.what());
        throw;
    }
    redStrip = Add(Handle(ownIndex), New<LevelScreenRedStrip>());
    waterTime = 0.0f;
    lavaMode = false;
}

void Level::LoadSigns()
{
    demolishIconOn = NewAnimation("data\\images\\GUI\\demolition_button\\demolition_icon_on");
    demolishIconOff = NewAnimation("data\\images\\GUI\\demolition_button\\demolition_icon_off");
    HandleOf<InfoIcon> icon = New<InfoIcon>(String("data\\images\\gui\\no"));
    icon->layer = kRefusalIconLayer;
    refusalIcon = icon;
    refusalIconTime = 0.0f;
    Add(Handle(ownIndex), refusalIcon);
}

String Level::FileNumber(int32_t n)
{
    return String::FromInt(n, 2);
}

int32_t Level::SelectedMode()
{
    const Player* player = ObjectAs<Player>(gGame->currentPlayer);
    return player != nullptr ? player->SelectedMode : Player::Normal;
}

// Needs a Level in gGame->currentLevel, whose levelIndex serves directly as the position in the
// table.
const LevelInfo& Level::CurrentRow()
{
    return gGame->levelsInfo.At(ObjectAs<Level>(gGame->currentLevel)->levelIndex);
}

WString Level::GetTitle() const
{
    const LevelInfo& row = CurrentRow();
    const StringsInfo& strings = gGame->stringsInfo;
    // The bonus number is tested first, so a bonus level gets its header whatever its chapter is.
    if (row.LevelNumeration == kBonusLevel) {
        return strings.GetString(String("bonus level header"));
    }
    const WString space(u" ");
    // Both forms of the start end in a space, so the dash that follows brings only its trailing
    // one. Chapter 0 stands for the tutorial.
    const WString start = row.ChapterNumeration == 0
                              ? strings.GetString(String("tutorial")) + space
                              : strings.GetString(String("chapter")) + space +
                                    WString::FromInt(row.ChapterNumeration) + space;
    return start + WString(u"- ") + strings.GetString(String("level index")) + space +
           WString::FromInt(row.LevelNumeration);
}

void Level::InitHud()
{
    if (auto* gui = ObjectAs<GUI>(hud)) {
        gui->ResetForLevel();
    }
}

Handle Level::AddObject(Handle object)
{
    if (auto* fire = ObjectAs<ForestFireManager>(forestFire)) {
        fire->AddObject(object);
    }
    return GameScreen::AddObject(object);
}

void Level::RemoveObjectAt(int32_t index)
{
    if (auto* fire = ObjectAs<ForestFireManager>(forestFire)) {
        // The fire manager must be told while the object is still at this index; after the base
        // call the index no longer names it.
        fire->RemoveObject(objects.At(index));
    }
    GameScreen::RemoveObjectAt(index);
}

void Level::AddFirePatchRef(int32_t order)
{
    if (auto* fire = ObjectAs<ForestFireManager>(forestFire)) {
        fire->AddPatchRef(order);
    }
}

// The handle must hold an object; one without a placement or type is skipped. The two map lists
// are independent, so an object can join both, and a main building is noted even when there is no
// walk map.
void Level::RegisterObject(const Handle& object)
{
    const GameObjectEditor* placement = ObjectOf(object)->instanceDescriptor;
    const ObjectEditor* type = placement != nullptr ? placement->TypeDescriptor : nullptr;
    if (type == nullptr) {
        return;
    }
    auto* map = ObjectAs<LevelMap>(levelMap);
    if (map != nullptr && BlocksCells(*type)) {
        map->blockers.Add(object);
    }
    if (map != nullptr && type->NeedsReachability) {
        map->reachabilityObjects.Add(object);
    }
    if (type->GetType() == kMainBuildingType && ObjectAs<MainBuilding>(object) != nullptr) {
        mainBuilding = object;
    }
}

void Level::ScaleTime(float factor)
{
    const auto* gui = ObjectAs<GUI>(hud);
    TimePanel& panel = *gui->goalsPanel->timePanel;
    // The gain is assigned, not added, so a second call replaces what is still pending. A factor
    // of 0.25 with a limit of 240 gives 60. The HUD must already exist.
    panel.pendingGain = factor * panel.timeLimit;
    panel.gainMarker = 0.0f;
}

} // namespace Game
