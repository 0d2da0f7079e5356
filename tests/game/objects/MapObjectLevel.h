#pragma once

// Map objects on level 1: a kind of their own, the level's stock, its main
// building with workers, its druid huts, and the sounds played, for the map
// object and level economy tests.

#include "../support/LevelFixture.h"

#include "buildings/DruidHut.h"
#include "buildings/MainBuilding.h"
#include "descriptors/KindEditor.h"
#include "engine/sound/EngineSound.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundManager.h"
#include "framework/render/FormattedText.h"
#include "gamedata/TextInfo.h"
#include "gui/FloatText.h"
#include "gui/GUI.h"
#include "gui/PopUpWindow.h"
#include "npcs/DoorLever.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "objects/OrientedAnimation.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"

#include <string>
#include <vector>

namespace mapobjecttest {

// A map object whose action pays its build group and queues a worker (or
// druid) job for itself, as the clickable classes do.
class Clickable : public Game::MapObject {
public:
    void DoAction() override
    {
        ClearActionUI();
        ++actions;
        Game::Level& level = *Game::Level::Current();
        level.SpendResources(actionInfo, 0, Handle(ownIndex));
        HandleOf<Game::GlobalTask> job = New<Game::GlobalTask>();
        job->target = Handle(ownIndex);
        job->cost.FoodProfit = actionInfo->FoodCost;
        job->cost.WoodProfit = actionInfo->WoodCost;
        job->cost.StoneProfit = actionInfo->StoneCost;
        job->cost.SilverProfit = actionInfo->SilverCost;
        Game::ObjectAs<Game::GlobalTaskManager>(usesDruids ? level.druidTasks : level.workerTasks)
            ->Enqueue(job);
        workProgress = 0.0f;
    }
    void DoBurningAction() override { ++burningActions; }

    int actions = 0;
    int burningActions = 0;
};

class MapObjectLevel : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        if (!withDemoObjects) {
            WriteLevel(1, levelObjects);
        }
        if (!levelMetadata.empty()) {
            WriteLevelMetadata(1, levelMetadata);
        }
        LoadLevel(1);
        kind.HotSpotX = 0.5f;
        kind.HotSpotY = 1.0f;
        for (int i = 0; i < 2; ++i) {
            kind.WorkerPoints.Add({});
            kind.EnterPoints.Add({});
        }
    }

    // Level 1's own objects stand in the way of most tests.
    bool withDemoObjects = false;
    // The <editor> elements placed in their stead.
    std::string levelObjects;
    // Fields of the level's metadata record, when the test needs its own.
    std::string levelMetadata;

    static Game::GUI& Hud() { return *Game::ObjectAs<Game::GUI>(Level().hud); }
    static Game::GlobalTaskManager& WorkerJobs()
    {
        return *Game::ObjectAs<Game::GlobalTaskManager>(Level().workerTasks);
    }
    // Waiting and dispatched worker jobs.
    static int32_t WorkerJobCount()
    {
        return WorkerJobs().queue.Count() + WorkerJobs().active.Count();
    }
    static Game::LevelMap& Map() { return *Game::ObjectAs<Game::LevelMap>(Level().levelMap); }

    // Every cell walkable, nothing blocking.
    static void OpenWalkMap()
    {
        for (NavCell& cell : Map().pathMap->cells) {
            cell.value = 1;
        }
        Map().blockers.Clear();
        for (uint8_t& flag : Map().cellFlags) {
            flag = 0;
        }
    }

    // Every cell of that terrain kind.
    static void PaintMap(uint8_t kind)
    {
        for (NavCell& cell : Map().pathMap->cells) {
            cell.value = kind;
        }
    }

    // The float text's laid-out glyphs are the string's symbols in its font.
    static bool Spells(const Game::FloatText& label, const WString& expected)
    {
        const auto& laidOut = *Game::ObjectAs<Game::FormattedText>(label.text);
        bool same = laidOut.glyphs.Count() == expected.Length();
        for (int32_t i = 0; same && i < expected.Length(); ++i) {
            same = laidOut.glyphs.At(i).symbol == laidOut.font->GetSymbol(expected[i]);
        }
        return same;
    }

    // The four counters' start amounts, no change since.
    static void SetStock(int food, int wood, int stone, int silver)
    {
        Game::GUI& hud = Hud();
        const int amounts[] = {food, wood, stone, silver};
        ValueObjectsInto(hud, amounts);
    }

    // A map object of class T on the level in the rectangle, registered with
    // the walk map as a blocker; its kind has no reach check, so the walk
    // grid leaves `reachable` as the test sets it.
    template <class T> HandleOf<T> Put(const FloatRect& rect, Game::ObjectInfo* row = nullptr)
    {
        return Place(New<T>(), rect, row);
    }
    // The same for an object made by the caller.
    template <class T>
    HandleOf<T> Place(HandleOf<T> object, const FloatRect& rect, Game::ObjectInfo* row = nullptr)
    {
        object->typeDescriptor = &kind;
        object->SetPosition({rect.x, rect.y});
        object->w = rect.width;
        object->h = rect.height;
        object->reachable = true;
        object->actionInfo = row;
        Game::GameScreen::Add(gGame->currentLevel, object);
        Map().blockers.Add(object);
        return object;
    }

    // A main building with n workers, the last `busy` of them busy.
    HandleOf<Game::MainBuilding> AddWorkers(int n, int busy = 0)
    {
        HandleOf<Game::MainBuilding> building = New<Game::MainBuilding>();
        for (int i = 0; i < n; ++i) {
            HandleOf<Game::Worker> worker = New<Game::Worker>();
            worker->busy = i >= n - busy;
            building->workers.Add(worker);
        }
        Level().mainBuilding = building;
        return building;
    }

    // A second worker at the level's main building's door, beside its first.
    static HandleOf<Game::Worker> AddSecondWorker()
    {
        auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        const auto& first = *Game::ObjectAs<Game::Worker>(home.workers.At(0));
        HandleOf<Game::Worker> worker = New<Game::Worker>();
        Game::GameScreen::Add(gGame->currentLevel, worker);
        worker->SetPosition({first.x + 12.0f, first.y});
        home.workers.Add(worker);
        return worker;
    }

    // One play of the "cast" of the druid of the level's first hut: frame
    // count x frame time of the set's first direction.
    static float FirstHutCastPlay()
    {
        const auto& hut = *Game::ObjectAs<Game::DruidHut>(Level().druidHuts.At(0));
        const auto& druid = *Game::ObjectAs<Game::Druid>(hut.druid);
        Handle set;
        EXPECT_TRUE(druid.animations.Find(String("cast"), set));
        const Game::Animation& first = *Game::ObjectAs<Game::OrientedAnimation>(set)->Slot(0);
        return static_cast<float>(first.sprite->FrameCount()) * first.frameTime;
    }

    // A finished druid hut with a druid (or none), on the level's list.
    static HandleOf<Game::DruidHut> AddHut(bool withDruid = true)
    {
        HandleOf<Game::DruidHut> hut = New<Game::DruidHut>();
        if (withDruid) {
            hut->druid = New<Game::Druid>();
        }
        Level().druidHuts.Add(hut);
        return hut;
    }

    // A plain door lever, on no screen.
    static Handle NewLever()
    {
        return New<Game::DoorLever>(
            Game::DoorLeverEditor::GetOrCreate(String("Objects\\door_lever")));
    }
    // A queued worker job for the target that one unit walks to.
    static void QueueJob(const Handle& target)
    {
        HandleOf<Game::GlobalTask> job = New<Game::GlobalTask>();
        job->target = target;
        job->unitsNeeded = 1;
        job->approachPlans.Add(New<Game::Task>(Handle(), target));
        HandleOf<Game::Task> work = New<Game::Task>(Handle());
        work->steps.Add(Game::NewNamedTask(String("idle"), Handle(), 1.0f));
        job->workPlans.Add(work);
        WorkerJobs().queue.Add(job);
    }

    static bool Shown(const HandleOf<Game::PopUpWindow>& popUp) { return popUp && popUp->open; }

    // Item i of a pop-up's row shows the text: the same glyphs of its font.
    static bool ItemSays(const Game::PopUpWindow& popUp, int row, int item, const WString& text)
    {
        const auto* info = Game::ObjectAs<Game::TextInfo>(popUp.rows.At(row).At(item));
        const auto* shown = Game::ObjectAs<Game::FormattedText>(info->Text);
        if (shown == nullptr) {
            return false;
        }
        const Game::FormattedText expected(text, shown->font);
        if (expected.glyphs.Count() != shown->glyphs.Count()) {
            return false;
        }
        for (int32_t i = 0; i < expected.glyphs.Count(); ++i) {
            if (expected.glyphs.At(i).symbol != shown->glyphs.At(i).symbol) {
                return false;
            }
        }
        return true;
    }
    // The translation of the key.
    static WString Said(const char* key) { return gGame->stringsInfo.GetString(String(key)); }
    static bool ItemVisible(const Game::PopUpWindow& popUp, int row, int item)
    {
        return Game::ObjectAs<Game::TextInfo>(popUp.rows.At(row).At(item))->Visible;
    }

    Game::ObjectEditor kind;

private:
    static void ValueObjectsInto(Game::GUI& hud, const int (&amounts)[4])
    {
        Game::ValueObject* counters[] = {hud.food.Get(), hud.wood.Get(), hud.stone.Get(),
                                         hud.silver.Get()};
        for (int r = 0; r < 4; ++r) {
            counters[r]->base = amounts[r];
            counters[r]->delta = Tween{0.0f, 0.0f, 1.0f, 1.0f, Tween::EaseOutMode};
        }
    }
};

} // namespace mapobjecttest
