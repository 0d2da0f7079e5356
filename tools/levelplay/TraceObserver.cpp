/*
 * Follows a running level and writes a line of text for each change it notices between two steps.
 * Start takes the first roll of the level's objects and keeps their state, the counters, the
 * sounds and the dialogs as a baseline; PrintStart prints from it, and each AfterStep takes a new
 * roll, prints the differences and makes the new readings the next baseline. Objects are known by
 * a name made of their type and a number, which Find and NameOf translate to and from objects. A
 * view for each object table entry holds the object's position in m_objects, so the two must be
 * kept in step whenever objects are added or removed.
 */
#include "tools/levelplay/TraceObserver.h"

#include "buildings/MainBuilding.h"
#include "descriptors/ObjectEditor.h"
#include "engine/sound/EngineSound.h"
#include "environment/Fire.h"
#include "flow/Level.h"
#include "framework/core/ObjectTable.h"
#include "framework/media/SoundManager.h"
#include "gamedata/LevelInfo.h"
#include "gui/AnimatedInfoIcon.h"
#include "gui/Dialog.h"
#include "gui/GUI.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelCompletedManager.h"
#include "hud/TimePanel.h"
#include "npcs/Boiler.h"
#include "npcs/BurnedIndian.h"
#include "npcs/Cocoon.h"
#include "npcs/Cole.h"
#include "npcs/Door.h"
#include "npcs/DoorLever.h"
#include "npcs/Gate.h"
#include "npcs/GoldenVein.h"
#include "npcs/HeadHuntersVictim.h"
#include "npcs/Indian28.h"
#include "npcs/Indian38.h"
#include "npcs/NPC.h"
#include "npcs/NPCDialogDunmeli.h"
#include "npcs/SecretBoat17.h"
#include "npcs/SecretBush17.h"
#include "npcs/SnowMan.h"
#include "npcs/StonePillar.h"
#include "npcs/TimeArtefact.h"
#include "npcs/Totem.h"
#include "npcs/TotemPiece.h"
#include "npcs/Treasure.h"
#include "npcs/TreasureChest.h"
#include "npcs/VendorSledge.h"
#include "objects/ActiveObject.h"
#include "objects/MapObject.h"
#include "obstacles/ArenaTrash.h"
#include "obstacles/BossSpiderObstacle.h"
#include "obstacles/DemolishableObject.h"
#include "obstacles/DynamicObstacle.h"
#include "obstacles/ForestFirePatch.h"
#include "obstacles/RoadObstacle.h"
#include "obstacles/SuperRoadSnow.h"
#include "obstacles/SuperSpider.h"
#include "obstacles/SuperSpiderNest.h"
#include "scenarios/PlagueHouse.h"
#include "tools/levelplay/TraceScript.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <type_traits>
#include <typeinfo>

namespace levelplay {

namespace {

// The object of a table entry, no count taken: the trace never holds one.
Game::GameObject* ObjectAt(int32_t index)
{
    // Neither cast checks the type, so the index must belong to a game object that still exists.
    // Callers make sure of it by asking only for objects marked present.
    return static_cast<Game::GameObject*>(
        static_cast<__BaseClass__*>(ObjectTable::Instance->entries[index].block));
}

// The cells the walk grid takes for an object on the walk map's list of
// blockers (in index order), so that a change of its areas shows.
int32_t BlockedCells(const Game::GameObject& object, const std::vector<int32_t>& blockers)
{
    // The binary search relies on the sorting done in ReadBlockers. An object off the list counts
    // 0 cells even if it has points of its own.
    if (!std::binary_search(blockers.begin(), blockers.end(), object.ownIndex)) {
        return 0;
    }
    const Array<IntPoint>* points = Game::LevelMap::BlockedPoints(object);
    return points != nullptr ? points->Count() : 0;
}

// The action of the unit's current step; a step without one walks.
std::string TaskName(const Game::ActiveObject& unit)
{
    const auto* step = Game::ObjectAs<Game::Task>(unit.currentStep);
    if (step == nullptr) {
        return "none";
    }
    return step->action.Length() > 0 ? std::string(step->action.Chars()) : "walk";
}

// A class's name without its namespace: "PauseMenu".
std::string ClassName(const Game::GameObject& object)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. When it fails,
    // the raw type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : typeid(object).name();
    // The last "::" counts, so nested namespaces go too: in "Game::PauseMenu" it is at 4, and the
    // name starts at 6.
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// A sound's file name without its folder and extension.
std::string SoundName(const SoundInstance& instance)
{
    std::string path = instance.sound->name.c_str();
    // Both kinds of slash end a folder. Without one, find_last_of gives npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    path = path.substr(path.find_last_of("\\/") + 1);
    // The cut is at the first dot, not the last: "step.a.ogg" becomes "step".
    return path.substr(0, path.find('.'));
}

// Counts the free workers and all entries of the main building's list. With five entries, one
// worker busy and one at a lever, the result is 3 and 5; without a main building it is 0 and 0.
std::pair<int32_t, int32_t> PeopleOf(const Game::Level& level)
{
    const auto* building = Game::ObjectAs<Game::MainBuilding>(level.mainBuilding);
    if (building == nullptr) {
        return {0, 0};
    }
    int32_t free = 0;
    for (const Handle& unit : building->workers) {
        const auto* worker = Game::ObjectAs<Game::Worker>(unit);
        free += worker != nullptr && !worker->held && !worker->atLever && !worker->busy ? 1 : 0;
    }
    return {free, building->workers.Count()};
}

// The classes whose state the trace reads. An object's class never changes,
// so which of them it is, is worked out once, when it joins the roll: the
// casts on every step were a tenth of a replay's time.
template <class... Classes> struct ClassList {
};
using ReadClasses =
    ClassList<Game::MapObject, Game::RoadObstacle, Game::DynamicObstacle, Game::SuperRoadSnow,
              Game::DemolishableObject, Game::ArenaTrash, Game::ForestFirePatch, Game::Door,
              Game::DoorLever, Game::SuperSpider, Game::SuperSpiderNest, Game::BossSpiderObstacle,
              Game::Fire, Game::Gate, Game::GoldenVein, Game::Totem, Game::HeadHuntersVictim,
              Game::BurnedIndian, Game::Cocoon, Game::Indian28, Game::Indian38, Game::Boiler,
              Game::Cole, Game::SnowMan, Game::TotemPiece, Game::VendorSledge, Game::StonePillar,
              Game::TreasureChest, Game::SecretBoat17, Game::SecretBush17, Game::TimeArtefact,
              Game::PlagueHouse, Game::NPC, Game::BuildingObject, Game::ActiveObject>;

// A class's bit is its place in the list: the first has 1, the second 2, the third 4. A class that
// is not listed gives 0, which As turns into a compile error.
template <class T, class... Classes> constexpr uint64_t BitOf(ClassList<Classes...>)
{
    constexpr bool same[] = {std::is_same_v<T, Classes>...};
    for (size_t i = 0; i < sizeof...(Classes); ++i) {
        if (same[i]) {
            return uint64_t{1} << i;
        }
    }
    return 0;
}

// Tries one dynamic_cast for each listed class, from left to right, and moves the bit along after
// each, so that the bits agree with BitOf. An object of a derived class sets the bits of its
// listed base classes as well.
template <class... Classes>
uint64_t ClassesOf(const Game::GameObject& object, ClassList<Classes...>)
{
    // The mask has 64 bits; a longer list would shift the bit out and lose classes without notice.
    static_assert(sizeof...(Classes) <= 64);
    uint64_t bits = 0;
    uint64_t bit = 1;
    ((bits |= dynamic_cast<const Classes*>(&object) != nullptr ? bit : 0, bit <<= 1), ...);
    return bits;
}

// The object as a T when ClassesOf found it one.
template <class T> const T* As(const Game::GameObject& object, uint64_t classes)
{
    constexpr uint64_t bit = BitOf<T>(ReadClasses{});
    static_assert(bit != 0, "a class the trace reads is in ReadClasses");
    // The bit replaces the runtime check, so the mask must be the one worked out for this very
    // object. With another object's mask the cast would be undefined behaviour.
    return (classes & bit) != 0 ? static_cast<const T*>(&object) : nullptr;
}
} // namespace

std::string DialogName(const Game::Dialog& dialog)
{
    std::string name = ClassName(dialog);
    const auto* talk = dynamic_cast<const Game::NPCDialogDunmeli*>(&dialog);
    // A talk is told apart by the clip it plays; with no clip set, the class name stands alone.
    if (talk != nullptr && talk->comicsName.Length() > 0) {
        name.append(" ").append(Game::FileTitle(talk->comicsName).Chars());
    }
    return name;
}

// A table index can be used again once its object is gone. The serial beside it tells the new
// object from the old one.
TraceObserver::ObjectKey TraceObserver::KeyOf(const Game::GameObject& object)
{
    return {object.ownIndex, ObjectTable::Instance->entries[object.ownIndex].serial};
}

// The sign carries the meaning: -1 is idle, exactly 0 is queued, and 0.3 is working.
TraceObserver::Work TraceObserver::WorkOf(float progress)
{
    if (progress < 0.0f) {
        return Work::Idle;
    }
    return progress == 0.0f ? Work::Queued : Work::Working;
}

const char* TraceObserver::WorkName(Work work)
{
    // Indexed by the value of Work, so the names must stay in the order of its enumerators.
    constexpr const char* kNames[] = {"", "idle", "queued", "working"};
    return kNames[static_cast<size_t>(work)];
}

// Fills in only the fields that the object's classes have and leaves the others at their defaults,
// which keeps them out of the trace. Several blocks write the same field, such as stage or active;
// for an object that matches more than one, the last block wins, so their order matters.
TraceObserver::ObjectState TraceObserver::StateOf(const Game::GameObject& object, uint64_t classes,
                                                  const std::vector<int32_t>& blockers)
{
    ObjectState state;
    if (const auto* mapObject = As<Game::MapObject>(object, classes)) {
        state.mapObject = true;
        state.work = WorkOf(mapObject->workProgress);
        state.blocking = BlockedCells(object, blockers);
        state.interactive = mapObject->selectable;
        // An object that cannot burn keeps this field unset, and so never gets a "burning" line.
        if (mapObject->canBurn) {
            state.burning = mapObject->IsOnFire();
        }
    }
    if (const auto* obstacle = As<Game::RoadObstacle>(object, classes)) {
        state.shown = obstacle->shown;
    }
    if (const auto* dynamic = As<Game::DynamicObstacle>(object, classes)) {
        state.active = dynamic->active;
    }
    if (const auto* growing = As<Game::SuperRoadSnow>(object, classes)) {
        state.stage = growing->stage;
    }
    // The wreck's layers taken off, the debris' phases done.
    if (const auto* wreck = As<Game::DemolishableObject>(object, classes)) {
        state.stage = wreck->stage;
    }
    if (const auto* debris = As<Game::ArenaTrash>(object, classes)) {
        state.stage = debris->outlineIndex;
    }
    if (const auto* patch = As<Game::ForestFirePatch>(object, classes)) {
        state.stage = patch->stage;
    }
    // A door: open, and a broken one's stages broken away; a lever: held.
    if (const auto* door = As<Game::Door>(object, classes)) {
        state.active = door->open;
        state.stage = door->stage;
    }
    if (const auto* lever = As<Game::DoorLever>(object, classes)) {
        // The holder itself is not recorded, so a lever that passes from one holder to another
        // between two steps shows no change.
        state.active = static_cast<bool>(lever->holder);
    }
    if (const auto* spider = As<Game::SuperSpider>(object, classes)) {
        state.present = spider->present;
    }
    if (const auto* nest = As<Game::SuperSpiderNest>(object, classes)) {
        // Any alpha other than 0 counts, so a nest that is only partly visible is already present.
        state.present = nest->alpha != 0.0f;
    }
    if (const auto* queen = As<Game::BossSpiderObstacle>(object, classes)) {
        // Only a height of exactly 0 counts as present; at any other height the queen is reported
        // as absent.
        state.present = queen->height == 0.0f;
    }
    // A fire burning; a gate shut (0) or open (1).
    if (const auto* fire = As<Game::Fire>(object, classes)) {
        state.active = fire->lit;
    }
    if (const auto* gate = As<Game::Gate>(object, classes)) {
        state.stage = gate->outlineIndex;
    }
    // A golden vein's gold shown by a totem, a totem woken, a prisoner freed.
    if (const auto* vein = As<Game::GoldenVein>(object, classes)) {
        state.active = vein->revealed;
    }
    if (const auto* totem = As<Game::Totem>(object, classes)) {
        // The comparison is exact: an activation of 0.99 is still reported as not active.
        state.active = totem->activation == 1.0f;
    }
    if (const auto* victim = As<Game::HeadHuntersVictim>(object, classes)) {
        state.active = victim->current == victim->happy;
    }
    // A burned Indian still waiting; a cocoon shut (0) or broken open (1).
    if (const auto* burned = As<Game::BurnedIndian>(object, classes)) {
        state.shown = burned->shown;
    }
    if (const auto* cocoon = As<Game::Cocoon>(object, classes)) {
        state.stage = cocoon->outlineIndex;
    }
    // The chief's and the storyteller's speeches; the boiler brewing.
    if (const auto* chief = As<Game::Indian28>(object, classes)) {
        state.stage = chief->speechNumber;
    }
    if (const auto* narrator = As<Game::Indian38>(object, classes)) {
        state.stage = narrator->speechNumber;
    }
    if (const auto* boiler = As<Game::Boiler>(object, classes)) {
        state.active = boiler->magicSmokeTime > 0.0f;
    }
    // A cabbage plot: empty 0, sprout 1, cabbage 2, weeds 10.
    if (const auto* plot = As<Game::Cole>(object, classes)) {
        state.stage = plot->stage;
    }
    // A snowman's stages built; a totem piece picked up, the sledge mended
    // (their walk areas, 0 then 1); a stone pillar whole.
    if (const auto* snowman = As<Game::SnowMan>(object, classes)) {
        state.stage = snowman->stage;
    }
    if (const auto* piece = As<Game::TotemPiece>(object, classes)) {
        state.stage = piece->outlineIndex;
    }
    if (const auto* sledge = As<Game::VendorSledge>(object, classes)) {
        state.stage = sledge->outlineIndex;
    }
    if (const auto* pillar = As<Game::StonePillar>(object, classes)) {
        state.active = pillar->progress == 1.0f;
    }
    // A treasure chest shown, shut (0) or open (1).
    if (const auto* chest = As<Game::TreasureChest>(object, classes)) {
        state.active = chest->active;
        state.stage = chest->outlineIndex;
    }
    // The level-17 boat chopped away or a bush searched; a time artefact dug up.
    if (const auto* boat = As<Game::SecretBoat17>(object, classes)) {
        // The boat is done when its fade reaches 0, the artefact below when its fade reaches 1:
        // the two run in opposite directions.
        state.active = boat->fade == 0.0f;
    }
    if (const auto* bush = As<Game::SecretBush17>(object, classes)) {
        state.active = bush->done;
    }
    if (const auto* artefact = As<Game::TimeArtefact>(object, classes)) {
        state.active = artefact->fade == 1.0f;
    }
    // A plague house infected.
    if (const auto* house = As<Game::PlagueHouse>(object, classes)) {
        state.active = house->infected;
    }
    // An NPC without an icon leaves the field unset, which differs from an icon that is there but
    // hidden (0).
    if (const auto* npc = As<Game::NPC>(object, classes); npc != nullptr && npc->questIcon) {
        state.questIcon = npc->questIcon->shown;
    }
    if (const auto* building = As<Game::BuildingObject>(object, classes)) {
        state.dark = building->frozen;
    }
    if (const auto* unit = As<Game::ActiveObject>(object, classes)) {
        state.unit = true;
        state.task = TaskName(*unit);
    }
    return state;
}

// Sorted for the binary search in BlockedCells. A level without a walk map leaves the list empty,
// and then every object counts as blocking 0 cells.
void TraceObserver::ReadBlockers(const Game::Level& level, std::vector<int32_t>& into)
{
    into.clear();
    if (const auto* map = Game::ObjectAs<Game::LevelMap>(level.levelMap)) {
        for (const Handle& blocker : map->blockers) {
            into.push_back(blocker.Index());
        }
    }
    std::sort(into.begin(), into.end());
}

// Sets every counter anew, because AfterStep hands it a used Counters from an earlier step.
// Whatever it left alone would show up as a stale value.
void TraceObserver::ReadCounters(Game::Level& level, Counters& into)
{
    into.resources = level.ResourceAmounts();
    into.people = PeopleOf(level);
    const auto* end = Game::ObjectAs<Game::LevelCompletedManager>(level.completedManager);
    into.lost = end != nullptr && end->failed;
    // A level can be marked completed and still have failed, so a loss rules out a win. The loss
    // must be read first.
    into.won = level.completed && !into.lost;
    into.paused = level.paused;
    into.goals.clear();
    into.stars = 0;
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    // Without a goals panel there are no goals and no stars; both were cleared above, before this
    // return.
    if (hud == nullptr || !hud->goalsPanel) {
        return;
    }
    const Game::LevelInfo& row = Game::Level::CurrentRow();
    for (const Handle& entry : hud->goalsPanel->items) {
        const auto* goal = Game::ObjectAs<Game::GoalItem>(entry);
        const int32_t target = goal != nullptr ? goal->GetTarget(&row) : 0;
        // A goal that the level's row gives no target is left out, and so is an entry that is not
        // a goal item, as its target is taken as 0.
        if (target < 1) {
            continue;
        }
        const auto kind = static_cast<size_t>(goal->kind);
        // Goals are stored by kind, not by their place on the panel. If the first one has kind 4,
        // the list grows to five slots, and PrintEconomy skips the slots without a target.
        if (kind >= into.goals.size()) {
            into.goals.resize(kind + 1);
        }
        // Progress counts from the base: a current value of 12 with a base of 2 is 10.
        into.goals[kind] = Goal{goal->current - goal->base, target};
    }
    if (hud->goalsPanel->timePanel) {
        into.stars = hud->goalsPanel->timePanel->GetStars();
    }
}

// Works out once what an object is, so that later steps need no casts. The handle must lead to an
// object, which TakeRoll checks beforehand. The final -1 means that the object has no place in
// m_objects yet.
TraceObserver::EntryView TraceObserver::NewView(const Handle& handle, uint32_t serial)
{
    const Game::GameObject* object = Game::ObjectOf(handle);
    // The pieces that objects make for themselves (icons, rings) have no named kind.
    const bool named =
        object->typeDescriptor != nullptr && object->typeDescriptor->Name.Length() > 0;
    return EntryView{serial,
                     true,
                     Game::ObjectAs<Game::Dialog>(handle) != nullptr,
                     Game::ObjectAs<Game::Treasure>(handle) != nullptr,
                     named,
                     -1};
}

// Inline, with the view made apart: every step asks for every object's view,
// and almost all of them are known.
inline TraceObserver::EntryView& TraceObserver::ViewOf(const Handle& handle)
{
    EntryView& view = m_entries[static_cast<size_t>(handle.Index())];
    const uint32_t serial = ObjectTable::Instance->entries[handle.Index()].serial;
    // A different serial means that the entry now holds another object. Its view is made afresh,
    // without the old object's place, so it gets a name of its own.
    if (!view.known || view.serial != serial) [[unlikely]] {
        view = NewView(handle, serial);
    }
    return view;
}

// Marks every known object absent, then walks the level's list and marks those it meets, so
// whatever stays unmarked has left. New objects get a name and a first state here; the state of
// known ones is left as it was, for AfterStep to compare.
void TraceObserver::TakeRoll(Game::Level& level)
{
    // Read before the walk, since StateOf needs the blockers for each new object.
    ReadBlockers(level, m_blockers);
    for (Tracked& tracked : m_objects) {
        tracked.present = false;
    }
    m_added.clear();
    m_dialogsSeen.clear();
    m_tokensSeen.clear();
    if (m_entries.empty()) {
        // Sized once for the whole object table, so any handle's index fits and references to
        // views stay valid.
        m_entries.resize(ObjectTable::kEntryCount);
    }
    for (const Handle& handle : level.objects) {
        Game::GameObject* object = Game::ObjectOf(handle);
        if (object == nullptr) {
            continue;
        }
        EntryView& view = ViewOf(handle);
        // Dialogs and tokens are gathered before the test for a name, so those without a named
        // type are followed too.
        if (view.dialog) {
            m_dialogsSeen.push_back(Game::ObjectAs<Game::Dialog>(handle));
        }
        if (view.token) {
            m_tokensSeen.push_back(Game::ObjectAs<Game::Treasure>(handle));
        }
        if (!view.named) {
            continue;
        }
        if (view.tracked >= 0) {
            m_objects[static_cast<size_t>(view.tracked)].present = true;
            continue;
        }
        const ObjectKey key = KeyOf(*object);
        const std::string type = object->typeDescriptor->Name.Chars();
        // The first object of a type gets 0, the next 1, as in "Tree#0" and "Tree#1". The count
        // never goes down, so the name of an object that has gone is not given to a later one.
        const int32_t k = m_namesGiven[type]++;
        // The size before the push is the place the object is about to take.
        view.tracked = static_cast<int32_t>(m_objects.size());
        m_added.push_back(m_objects.size());
        const uint64_t classes = ClassesOf(*object, ReadClasses{});
        m_objects.push_back(Tracked{key.first, key.second, classes, type + "#" + std::to_string(k),
                                    StateOf(*object, classes, m_blockers), true});
    }
}

// Must run before PrintStart and the first AfterStep, which print from or compare with what it
// stores.
void TraceObserver::Start(Game::Level& level)
{
    TakeRoll(level);
    for (const Tracked& tracked : m_objects) {
        m_startNames.insert(tracked.name);
    }
    ReadCounters(level, m_counters);
    // Sounds that are already playing become part of the baseline, so the first step does not
    // report them as new.
    ReadPlayingSounds(m_sounds);
    // PrintDialogs also records which dialogs are open. Its text is thrown away here, and only the
    // record is wanted, so that the first step does not announce them.
    std::ostringstream ignored;
    PrintDialogs("", ignored);
}

void TraceObserver::PrintStart(std::ostream& out) const
{
    const std::string time = FormatTime(0);
    for (const Tracked& tracked : m_objects) {
        if (tracked.state.mapObject) {
            out << time << ' ' << tracked.name << " init blocking=" << tracked.state.blocking
                << " interactive=" << tracked.state.interactive << '\n';
        }
    }
    // With no earlier counters to compare, the current values are all printed.
    PrintEconomy(time, m_counters, nullptr, out);
    PrintResult(time, m_counters, nullptr, out);
}

void TraceObserver::AfterStep(Game::Level& level, uint32_t timeMs, std::ostream& out)
{
    const std::string time = FormatTime(timeMs);
    // Taken before the roll, which appends new objects at the end. With 40 known and 2 added,
    // places 40 and 41 are new and are not compared with an earlier state.
    const size_t known = m_objects.size();
    TakeRoll(level);
    for (size_t added : m_added) {
        out << time << ' ' << m_objects[added].name << " new\n";
    }
    for (const Tracked& tracked : m_objects) {
        if (!tracked.present) {
            PrintLeaving(time, tracked, out);
        }
    }
    // m_now runs parallel to m_objects, place by place. That is why ForgetGone, which shifts the
    // places, comes only after the changes are printed.
    m_now.resize(m_objects.size());
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const Tracked& tracked = m_objects[i];
        // The table entry of an object that has left may be empty or hold another object, so it is
        // not read; the last known state is carried over.
        m_now[i] = tracked.present ? StateOf(*ObjectAt(tracked.index), tracked.classes, m_blockers)
                                   : tracked.state;
    }
    PrintObjectChanges(time, known, out);
    ForgetGone();
    ReadCounters(level, m_nextCounters);
    PrintEconomy(time, m_nextCounters, &m_counters, out);
    PrintSounds(time, out);
    PrintDialogs(time, out);
    PrintTokens(time, out);
    PrintResult(time, m_nextCounters, &m_counters, out);
    // The new counters become the next step's baseline, and the old ones are reused as its buffer.
    std::swap(m_counters, m_nextCounters);
}

// A token that has come to rest, once, with the screen point to click.
void TraceObserver::PrintTokens(const std::string& time, std::ostream& out)
{
    for (const Game::Treasure* token : m_tokensSeen) {
        // The order of the tests matters: the insert comes last, so a token is noted only once it
        // has used up its bounces and lies below its start. Noted while still falling, it would
        // never be reported.
        if (token->bounces < Game::Treasure::kBounces || token->y <= token->startY ||
            !m_tokensAtRest.insert(KeyOf(*token)).second) {
            continue;
        }
        const FloatRect area = token->TouchArea();
        out << time << " - token " << ClassName(*token) << " rests at "
            << static_cast<int>(area.x + area.width * 0.5f) << ','
            << static_cast<int>(area.y + area.height * 0.5f) << '\n';
    }
}

// Prints what differs between m_objects and m_now, then stores the new states. Objects from place
// known onwards have only their "new" line in this step; their state is stored without further
// output.
void TraceObserver::PrintObjectChanges(const std::string& time, size_t known, std::ostream& out)
{
    const std::vector<ObjectState>& now = m_now;
    // Most steps change nothing: only the objects named before whose state
    // differs are looked at again.
    m_changed.clear();
    for (size_t i = 0; i < known; ++i) {
        // Objects that have left are skipped, as PrintLeaving has already written their last
        // lines.
        if (m_objects[i].present && !(now[i] == m_objects[i].state)) {
            m_changed.push_back(i);
        }
    }
    // One kind after the other, each over the objects in the order they were named.
    for (size_t i : m_changed) {
        if (now[i].work != m_objects[i].state.work) {
            out << time << ' ' << m_objects[i].name << " work " << WorkName(now[i].work) << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].mapObject && now[i].blocking != m_objects[i].state.blocking) {
            out << time << ' ' << m_objects[i].name << " blocking " << now[i].blocking << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].mapObject && now[i].interactive != m_objects[i].state.interactive) {
            out << time << ' ' << m_objects[i].name << " interactive " << now[i].interactive
                << '\n';
        }
    }
    for (size_t i : m_changed) {
        // The first test asks whether the field has a value, not whether that value is true. A
        // fire that goes out therefore prints "burning 0".
        if (now[i].burning && now[i].burning != m_objects[i].state.burning) {
            out << time << ' ' << m_objects[i].name << " burning " << *now[i].burning << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].shown && now[i].shown != m_objects[i].state.shown) {
            out << time << ' ' << m_objects[i].name << " shown " << *now[i].shown << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].active && now[i].active != m_objects[i].state.active) {
            out << time << ' ' << m_objects[i].name << " active " << *now[i].active << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].stage && now[i].stage != m_objects[i].state.stage) {
            out << time << ' ' << m_objects[i].name << " stage " << *now[i].stage << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].present && now[i].present != m_objects[i].state.present) {
            out << time << ' ' << m_objects[i].name << " present " << *now[i].present << '\n';
        }
    }
    for (size_t i : m_changed) {
        // An icon that an NPC gains later turns the field from unset to 0 or 1, which counts as a
        // change and is printed.
        if (now[i].questIcon && now[i].questIcon != m_objects[i].state.questIcon) {
            out << time << ' ' << m_objects[i].name << " quest " << *now[i].questIcon << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].dark && now[i].dark != m_objects[i].state.dark) {
            out << time << ' ' << m_objects[i].name << " dark " << *now[i].dark << '\n';
        }
    }
    for (size_t i : m_changed) {
        if (now[i].task != m_objects[i].state.task) {
            out << time << ' ' << m_objects[i].name << " task " << now[i].task << '\n';
        }
    }
    // An object gone keeps its state; one named in this step takes its own.
    for (size_t i : m_changed) {
        // Swapping avoids copying the task text. The old state left in m_now is overwritten in the
        // next step.
        std::swap(m_objects[i].state, m_now[i]);
    }
    for (size_t i = known; i < m_objects.size(); ++i) {
        std::swap(m_objects[i].state, m_now[i]);
    }
}

// Off the level, an object no longer works or blocks: a job that ends in
// its removal still shows its end.
void TraceObserver::PrintLeaving(const std::string& time, const Tracked& tracked, std::ostream& out)
{
    const ObjectState& last = tracked.state;
    // Queued work is closed too, not only work under way, so each job seen in the trace has an
    // end.
    if (last.mapObject && last.work != Work::Idle) {
        out << time << ' ' << tracked.name << " work " << WorkName(Work::Idle) << '\n';
    }
    if (last.mapObject && last.blocking != 0) {
        out << time << ' ' << tracked.name << " blocking 0\n";
    }
    out << time << ' ' << tracked.name << " gone\n";
}

void TraceObserver::ForgetGone()
{
    for (const Tracked& tracked : m_objects) {
        // The entry may hold a new object already, named in this roll.
        EntryView& view = m_entries[static_cast<size_t>(tracked.index)];
        // If a new object has taken the entry, its serial differs, and its place must not be
        // wiped.
        if (!tracked.present && view.serial == tracked.serial) {
            view.tracked = -1;
        }
    }
    // The order of the remaining objects is kept. When none was removed, every place still holds
    // and the renumbering can be skipped.
    if (std::erase_if(m_objects, [](const Tracked& tracked) { return !tracked.present; }) == 0) {
        return;
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        // Those behind a removed object move up: with place 1 of four gone, 2 becomes 1 and 3
        // becomes 2. Without this, a view would mark or name the wrong object.
        m_entries[static_cast<size_t>(m_objects[i].index)].tracked = static_cast<int32_t>(i);
    }
}

// With no earlier counters, resources, people and goals are all printed; otherwise only what
// changed. Going from 3 to 4 of 10 for kind 2 prints "goal 2 4/10".
void TraceObserver::PrintEconomy(const std::string& time, const Counters& now,
                                 const Counters* before, std::ostream& out)
{
    if (before == nullptr || now.resources != before->resources) {
        out << time << " - res " << now.resources[0] << ' ' << now.resources[1] << ' '
            << now.resources[2] << ' ' << now.resources[3] << '\n';
    }
    if (before == nullptr || now.people != before->people) {
        out << time << " - people " << now.people.first << '/' << now.people.second << '\n';
    }
    // Unlike the others, the pause is printed only as a change and never at the start.
    if (before != nullptr && now.paused != before->paused) {
        out << time << " - paused " << now.paused << '\n';
    }
    for (size_t kind = 0; kind < now.goals.size(); ++kind) {
        const Goal& goal = now.goals[kind];
        // A kind beyond the end of the earlier list has nothing to match and counts as changed, so
        // a goal that appears later is printed.
        const bool same =
            before != nullptr && kind < before->goals.size() && before->goals[kind] == goal;
        if (goal.target >= 1 && !same) {
            out << time << " - goal " << kind << ' ' << goal.current << '/' << goal.target << '\n';
        }
    }
}

void TraceObserver::PrintResult(const std::string& time, const Counters& now,
                                const Counters* before, std::ostream& out)
{
    if (before == nullptr || now.stars != before->stars) {
        out << time << " - stars " << now.stars << '\n';
    }
    // Printed only on the step where the win first shows, though the flag may stay set for many
    // steps; the loss below works the same way.
    if (now.won && (before == nullptr || !before->won)) {
        out << time << " - level won\n";
    }
    if (now.lost && (before == nullptr || !before->lost)) {
        out << time << " - level lost\n";
    }
}

void TraceObserver::ReadPlayingSounds(std::vector<const SoundInstance*>& into)
{
    into.clear();
    if (SoundManager::Instance != nullptr) {
        for (const EngineRef<SoundInstance>& instance : SoundManager::Instance->Instances()) {
            // An instance without a sound is left out, because SoundName reads the name through
            // that pointer.
            if (instance && instance->sound != nullptr) {
                into.push_back(instance.Get());
            }
        }
    }
    // Sorted by address for the binary search alone. The order says nothing about when a sound
    // began.
    std::sort(into.begin(), into.end());
}

// The sound manager keeps every play it started until the play ends, and the
// steps' clock holds still while a step runs: a play started in a step is
// still listed after it.
void TraceObserver::PrintSounds(const std::string& time, std::ostream& out)
{
    ReadPlayingSounds(m_nextSounds);
    const auto in = [](const std::vector<const SoundInstance*>& sounds, const SoundInstance* s) {
        return std::binary_search(sounds.begin(), sounds.end(), s);
    };
    // Walks the manager's own list rather than the sorted one, since addresses can differ from run
    // to run and would change the order of the lines.
    for (const EngineRef<SoundInstance>& instance : SoundManager::Instance->Instances()) {
        if (in(m_nextSounds, instance.Get()) && !in(m_sounds, instance.Get())) {
            out << time << " - sound " << SoundName(*instance.Get()) << '\n';
        }
    }
    std::swap(m_sounds, m_nextSounds);
}

// Uses the dialogs gathered by the last TakeRoll, which must therefore run first. A dialog is
// reported when it opens, when it is hidden, and when it leaves the level while still open.
void TraceObserver::PrintDialogs(const std::string& time, std::ostream& out)
{
    for (auto& [key, dialog] : m_dialogs) {
        dialog.present = false;
    }
    for (const Game::Dialog* dialog : m_dialogsSeen) {
        // A dialog met for the first time gets a fresh record here.
        DialogState& state = m_dialogs[KeyOf(*dialog)];
        state.present = true;
        if (dialog->shown != state.shown) {
            // Named as it opens: a talk's clip is chosen by then.
            if (dialog->shown) {
                // The name is kept for the closing line, so both lines agree even if the clip has
                // changed in between.
                state.name = DialogName(*dialog);
            }
            out << time << " - dialog " << state.name << (dialog->shown ? " open\n" : " closed\n");
            state.shown = dialog->shown;
        }
    }
    // A dialog removed without being hidden first still gets its "closed" line before its record
    // is dropped.
    std::erase_if(m_dialogs, [&](const auto& entry) {
        if (!entry.second.present && entry.second.shown) {
            out << time << " - dialog " << entry.second.name << " closed\n";
        }
        return !entry.second.present;
    });
}

// Returns the object only while it is present, and null for a name that was never given or whose
// object has left. The pointer holds no count, so it should be used at once and not kept across
// steps.
Game::GameObject* TraceObserver::Find(const std::string& name) const
{
    for (const Tracked& tracked : m_objects) {
        if (tracked.name == name && tracked.present) {
            return ObjectAt(tracked.index);
        }
    }
    return nullptr;
}

std::string TraceObserver::NameOf(const Game::GameObject& object) const
{
    const ObjectKey key = KeyOf(object);
    const size_t index = static_cast<size_t>(key.first);
    // Before the first roll m_entries is empty, so the size is tested first. An object that joined
    // after the last roll fails on its view or its serial, and an unnamed one on its place; each
    // gives an empty name.
    if (index >= m_entries.size() || !m_entries[index].known ||
        m_entries[index].serial != key.second || m_entries[index].tracked < 0) {
        return {};
    }
    return m_objects[static_cast<size_t>(m_entries[index].tracked)].name;
}

// Asks about the names given at Start, not about what is on the level now. It stays true after the
// object has gone and is false for objects that appeared later.
bool TraceObserver::Knows(const std::string& name) const
{
    return m_startNames.count(name) > 0;
}

} // namespace levelplay
