#include "tools/levelplay/TraceObserver.h"

#include "buildings/MainBuilding.h"
#include "descriptors/ObjectEditor.h"
#include "engine/sound/EngineSound.h"
#include "environment/Fire.h"
#include "flow/Level.h"
#include "framework/core/ObjectTable.h"
#include "framework/media/SoundManager.h"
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
    return static_cast<Game::GameObject*>(
        static_cast<__BaseClass__*>(ObjectTable::Instance->entries[index].block));
}

bool Lists(const Array<Handle>& list, int32_t index)
{
    return std::any_of(list.begin(), list.end(),
                       [index](const Handle& entry) { return entry.Index() == index; });
}

const char* WorkState(float progress)
{
    if (progress < 0.0f) {
        return "idle";
    }
    return progress == 0.0f ? "queued" : "working";
}

// On the walk map's list of blockers with cells in the set the walk grid takes.
bool IsBlocking(const Game::GameObject& object, const Game::Level& level)
{
    const auto* map = Game::ObjectAs<Game::LevelMap>(level.levelMap);
    if (map == nullptr || !Lists(map->blockers, object.ownIndex)) {
        return false;
    }
    const Array<IntPoint>* points = Game::LevelMap::BlockedPoints(object);
    return points != nullptr && points->Count() > 0;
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
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : typeid(object).name();
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The class, and the clip of a talk: "NPCDialogDunmeli npc_preacher_speech_0".
std::string DialogName(const Game::Dialog& dialog)
{
    std::string name = ClassName(dialog);
    const auto* talk = dynamic_cast<const Game::NPCDialogDunmeli*>(&dialog);
    if (talk != nullptr && talk->comicsName.Length() > 0) {
        name.append(" ").append(Game::FileTitle(talk->comicsName).Chars());
    }
    return name;
}

// A sound's file name without its folder and extension.
std::string SoundName(const SoundInstance& instance)
{
    std::string path = instance.sound->name.c_str();
    path = path.substr(path.find_last_of("\\/") + 1);
    return path.substr(0, path.find('.'));
}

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

template <class... Classes>
uint64_t ClassesOf(const Game::GameObject& object, ClassList<Classes...>)
{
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
    return (classes & bit) != 0 ? static_cast<const T*>(&object) : nullptr;
}
} // namespace

TraceObserver::ObjectKey TraceObserver::KeyOf(const Game::GameObject& object)
{
    return {object.ownIndex, ObjectTable::Instance->entries[object.ownIndex].serial};
}

TraceObserver::ObjectState TraceObserver::StateOf(const Game::GameObject& object, uint64_t classes,
                                                  const Game::Level& level)
{
    ObjectState state;
    if (const auto* mapObject = As<Game::MapObject>(object, classes)) {
        state.mapObject = true;
        state.work = WorkState(mapObject->workProgress);
        state.blocking = IsBlocking(object, level);
        state.interactive = mapObject->selectable;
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
        state.active = static_cast<bool>(lever->holder);
    }
    if (const auto* spider = As<Game::SuperSpider>(object, classes)) {
        state.present = spider->present;
    }
    if (const auto* nest = As<Game::SuperSpiderNest>(object, classes)) {
        state.present = nest->alpha != 0.0f;
    }
    if (const auto* queen = As<Game::BossSpiderObstacle>(object, classes)) {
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

TraceObserver::Counters TraceObserver::CountersOf(Game::Level& level)
{
    Counters counters;
    counters.resources = level.ResourceAmounts();
    counters.people = PeopleOf(level);
    const auto* end = Game::ObjectAs<Game::LevelCompletedManager>(level.completedManager);
    counters.lost = end != nullptr && end->failed;
    counters.won = level.completed && !counters.lost;
    counters.paused = level.paused;
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    if (hud == nullptr || !hud->goalsPanel) {
        return counters;
    }
    for (const Handle& entry : hud->goalsPanel->items) {
        const auto* goal = Game::ObjectAs<Game::GoalItem>(entry);
        if (goal != nullptr && goal->GetTarget() >= 1) {
            counters.goals[goal->kind] = Goal{goal->current - goal->base, goal->GetTarget()};
        }
    }
    if (hud->goalsPanel->timePanel) {
        counters.stars = hud->goalsPanel->timePanel->GetStars();
    }
    return counters;
}

std::vector<size_t> TraceObserver::TakeRoll(Game::Level& level)
{
    for (Tracked& tracked : m_objects) {
        tracked.present = false;
    }
    std::vector<size_t> added;
    for (const Handle& handle : level.objects) {
        Game::GameObject* object = Game::ObjectOf(handle);
        // The pieces that objects make for themselves (icons, rings) have no named kind.
        if (object == nullptr || object->typeDescriptor == nullptr ||
            object->typeDescriptor->Name.Length() == 0) {
            continue;
        }
        const ObjectKey key = KeyOf(*object);
        if (auto found = m_byKey.find(key); found != m_byKey.end()) {
            m_objects[found->second].present = true;
            continue;
        }
        const std::string type = object->typeDescriptor->Name.Chars();
        const int32_t k = m_namesGiven[type]++;
        m_byKey[key] = m_objects.size();
        added.push_back(m_objects.size());
        const uint64_t classes = ClassesOf(*object, ReadClasses{});
        m_objects.push_back(Tracked{key.first, key.second, classes, type + "#" + std::to_string(k),
                                    StateOf(*object, classes, level), true});
    }
    return added;
}

void TraceObserver::Start(Game::Level& level)
{
    TakeRoll(level);
    for (const Tracked& tracked : m_objects) {
        m_startNames.insert(tracked.name);
    }
    m_counters = CountersOf(level);
    m_sounds = PlayingSounds();
    std::ostringstream ignored;
    PrintDialogs(level, "", ignored);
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
    PrintEconomy(time, m_counters, nullptr, out);
    PrintResult(time, m_counters, nullptr, out);
}

void TraceObserver::AfterStep(Game::Level& level, uint32_t timeMs, std::ostream& out)
{
    const std::string time = FormatTime(timeMs);
    const size_t known = m_objects.size();
    for (size_t added : TakeRoll(level)) {
        out << time << ' ' << m_objects[added].name << " new\n";
    }
    for (const Tracked& tracked : m_objects) {
        if (!tracked.present) {
            PrintLeaving(time, tracked, out);
        }
    }
    std::vector<ObjectState> now(m_objects.size());
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const Tracked& tracked = m_objects[i];
        now[i] = tracked.present ? StateOf(*ObjectAt(tracked.index), tracked.classes, level)
                                 : tracked.state;
    }
    PrintObjectChanges(time, now, known, out);
    ForgetGone();
    const Counters counters = CountersOf(level);
    PrintEconomy(time, counters, &m_counters, out);
    PrintSounds(time, out);
    PrintDialogs(level, time, out);
    PrintTokens(level, time, out);
    PrintResult(time, counters, &m_counters, out);
    m_counters = counters;
}

// A token that has come to rest, once, with the screen point to click.
void TraceObserver::PrintTokens(Game::Level& level, const std::string& time, std::ostream& out)
{
    for (const Handle& handle : level.objects) {
        const auto* token = Game::ObjectAs<Game::Treasure>(handle);
        if (token == nullptr || token->bounces < Game::Treasure::kBounces ||
            token->y <= token->startY || !m_tokensAtRest.insert(KeyOf(*token)).second) {
            continue;
        }
        const FloatRect area = token->TouchArea();
        out << time << " - token " << ClassName(*token) << " rests at "
            << static_cast<int>(area.x + area.width * 0.5f) << ','
            << static_cast<int>(area.y + area.height * 0.5f) << '\n';
    }
}

void TraceObserver::PrintObjectChanges(const std::string& time, std::vector<ObjectState>& now,
                                       size_t known, std::ostream& out)
{
    // One kind after the other, each over the objects in the order they were named.
    const auto changed = [&](size_t i) { return i < known && m_objects[i].present; };
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].work != m_objects[i].state.work) {
            out << time << ' ' << m_objects[i].name << " work " << now[i].work << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].mapObject && now[i].blocking != m_objects[i].state.blocking) {
            out << time << ' ' << m_objects[i].name << " blocking " << now[i].blocking << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].mapObject &&
            now[i].interactive != m_objects[i].state.interactive) {
            out << time << ' ' << m_objects[i].name << " interactive " << now[i].interactive
                << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].burning && now[i].burning != m_objects[i].state.burning) {
            out << time << ' ' << m_objects[i].name << " burning " << *now[i].burning << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].shown && now[i].shown != m_objects[i].state.shown) {
            out << time << ' ' << m_objects[i].name << " shown " << *now[i].shown << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].active && now[i].active != m_objects[i].state.active) {
            out << time << ' ' << m_objects[i].name << " active " << *now[i].active << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].stage && now[i].stage != m_objects[i].state.stage) {
            out << time << ' ' << m_objects[i].name << " stage " << *now[i].stage << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].present && now[i].present != m_objects[i].state.present) {
            out << time << ' ' << m_objects[i].name << " present " << *now[i].present << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].questIcon && now[i].questIcon != m_objects[i].state.questIcon) {
            out << time << ' ' << m_objects[i].name << " quest " << *now[i].questIcon << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].dark && now[i].dark != m_objects[i].state.dark) {
            out << time << ' ' << m_objects[i].name << " dark " << *now[i].dark << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (changed(i) && now[i].task != m_objects[i].state.task) {
            out << time << ' ' << m_objects[i].name << " task " << now[i].task << '\n';
        }
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        m_objects[i].state = now[i];
    }
}

// Off the level, an object no longer works or blocks: a job that ends in
// its removal still shows its end.
void TraceObserver::PrintLeaving(const std::string& time, const Tracked& tracked, std::ostream& out)
{
    const ObjectState& last = tracked.state;
    if (last.mapObject && last.work != WorkState(-1.0f)) {
        out << time << ' ' << tracked.name << " work " << WorkState(-1.0f) << '\n';
    }
    if (last.mapObject && last.blocking) {
        out << time << ' ' << tracked.name << " blocking 0\n";
    }
    out << time << ' ' << tracked.name << " gone\n";
}

void TraceObserver::ForgetGone()
{
    if (std::erase_if(m_objects, [](const Tracked& tracked) { return !tracked.present; }) == 0) {
        return;
    }
    m_byKey.clear();
    for (size_t i = 0; i < m_objects.size(); ++i) {
        m_byKey[{m_objects[i].index, m_objects[i].serial}] = i;
    }
}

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
    if (before != nullptr && now.paused != before->paused) {
        out << time << " - paused " << now.paused << '\n';
    }
    for (const auto& [kind, goal] : now.goals) {
        const auto old = before != nullptr ? before->goals.find(kind) : now.goals.end();
        if (before == nullptr || old == before->goals.end() || !(old->second == goal)) {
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
    if (now.won && (before == nullptr || !before->won)) {
        out << time << " - level won\n";
    }
    if (now.lost && (before == nullptr || !before->lost)) {
        out << time << " - level lost\n";
    }
}

std::set<const SoundInstance*> TraceObserver::PlayingSounds()
{
    std::set<const SoundInstance*> playing;
    if (SoundManager::Instance != nullptr) {
        for (const EngineRef<SoundInstance>& instance : SoundManager::Instance->Instances()) {
            if (instance && instance->sound != nullptr) {
                playing.insert(instance.Get());
            }
        }
    }
    return playing;
}

// The sound manager keeps every play it started until the play ends, and the
// steps' clock holds still while a step runs: a play started in a step is
// still listed after it.
void TraceObserver::PrintSounds(const std::string& time, std::ostream& out)
{
    std::set<const SoundInstance*> playing = PlayingSounds();
    for (const EngineRef<SoundInstance>& instance : SoundManager::Instance->Instances()) {
        if (playing.count(instance.Get()) > 0 && m_sounds.count(instance.Get()) == 0) {
            out << time << " - sound " << SoundName(*instance.Get()) << '\n';
        }
    }
    m_sounds = std::move(playing);
}

void TraceObserver::PrintDialogs(Game::Level& level, const std::string& time, std::ostream& out)
{
    for (auto& [key, dialog] : m_dialogs) {
        dialog.present = false;
    }
    for (const Handle& handle : level.objects) {
        auto* dialog = Game::ObjectAs<Game::Dialog>(handle);
        if (dialog == nullptr) {
            continue;
        }
        DialogState& state = m_dialogs[KeyOf(*dialog)];
        state.present = true;
        if (dialog->shown != state.shown) {
            // Named as it opens: a talk's clip is chosen by then.
            if (dialog->shown) {
                state.name = DialogName(*dialog);
            }
            out << time << " - dialog " << state.name << (dialog->shown ? " open\n" : " closed\n");
            state.shown = dialog->shown;
        }
    }
    std::erase_if(m_dialogs, [&](const auto& entry) {
        if (!entry.second.present && entry.second.shown) {
            out << time << " - dialog " << entry.second.name << " closed\n";
        }
        return !entry.second.present;
    });
}

Game::GameObject* TraceObserver::Find(const std::string& name) const
{
    for (const Tracked& tracked : m_objects) {
        if (tracked.name == name && tracked.present) {
            return ObjectAt(tracked.index);
        }
    }
    return nullptr;
}

bool TraceObserver::Knows(const std::string& name) const
{
    return m_startNames.count(name) > 0;
}

} // namespace levelplay
