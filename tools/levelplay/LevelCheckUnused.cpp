// What the demo campaign never shows: the kinds the object factory makes that
// no level places, and the level switches and endings that no level sets.

#include "buildings/StagedCrossing.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/ObjectEditor.h"
#include "factory/ObjectFactory.h"
#include "flow/Level.h"
#include "metadata/Metadata.h"
#include "obstacles/SuperRoadSnow.h"
#include "tools/levelplay/LevelChecks.h"

#include <ostream>
#include <string>

namespace levelplay {

namespace {

using MetadataNative::EndingScenarioKind;
using MetadataNative::MiniGameKind;
using Settings = MetadataNative::Level;

// Classes the game makes by code, so that no level places their kinds.
struct MadeByCode {
    const char* factoryClass;
    const char* why;
};
constexpr MadeByCode kMadeByCode[] = {
    {"Game::AnimationObject", "plain pictures: build dust, the main menu's comics"},
    {"Game::EditParticlesObject", "one for every effect file; objects play them by name"},
    {"Game::MapAttraction", "the chapter map's decorations, placed by the map"},
};

// Kinds that no level may place.
struct Unplaceable {
    const char* name;
    const char* why;
};
constexpr Unplaceable kUnplaceable[] = {
    {"Objects\\Particles\\Decoration\\Wisps",
     "a totem sends its own wisps; placed ones never show"},
    {"Objects\\CaveDoor\\room_top_39",
     "the rock over a second hidden room, and the demo's one room in rock (level 13) has its own"},
};

struct LevelSwitch {
    const char* name;
    bool (*set)(const Settings& level);
};
constexpr LevelSwitch kSwitches[] = {
    {"ChristmasDecorations", [](const Settings& l) { return l.ChristmasDecorations; }},
    {"LavaMode", [](const Settings& l) { return l.Water.LavaMode; }},
    {"SawmillDisabled", [](const Settings& l) { return l.SawmillDisabled; }},
    {"FireTimingDisabled", [](const Settings& l) { return l.FireTimingDisabled; }},
    {"Night", [](const Settings& l) { return l.Weather.Night; }},
    {"Blizzard", [](const Settings& l) { return l.Weather.Blizzard; }},
    {"ForestFire", [](const Settings& l) { return l.Weather.ForestFire.Enable; }},
    {"LeavesShadow", [](const Settings& l) { return l.Weather.LeavesShadow.Enable; }},
    {"AlchemyQuest", [](const Settings& l) { return l.AlchemyQuest.EnableQuest; }},
    {"PlagueQuest", [](const Settings& l) { return l.PlagueQuest.EnableQuest; }},
    {"MiniGame", [](const Settings& l) { return l.MiniGame != MiniGameKind::None; }},
};

constexpr EndingScenarioKind kEndings[] = {
    EndingScenarioKind::None,       EndingScenarioKind::ShipsUndock,   EndingScenarioKind::ShipDock,
    EndingScenarioKind::GateUnlock, EndingScenarioKind::KelvorsGoAway,
};

bool NeedsNoLevel(const Game::ObjectEditor& kind)
{
    const char* made = Game::FactoryClassOf(kind);
    for (const MadeByCode& entry : kMadeByCode) {
        if (made != nullptr && std::string(made) == entry.factoryClass) {
            return true;
        }
    }
    for (const Unplaceable& entry : kUnplaceable) {
        if (kind.Name == String(entry.name)) {
            return true;
        }
    }
    return !Game::FactoryMakes(kind);
}

// A crossing built in stages takes its "_b" and "_c" kinds as the stages are
// done; a growing puddle or heap takes the kinds of its stages as it grows.
void NoteKinds(const Handle& handle, const std::string& name, std::set<std::string>& kinds)
{
    kinds.insert(name);
    if (Game::ObjectAs<Game::StagedCrossing>(handle) != nullptr) {
        kinds.insert(name + "_b");
        kinds.insert(name + "_c");
    }
    if (const auto* grower = Game::ObjectAs<Game::SuperRoadSnow>(handle)) {
        for (const Game::ObjectEditor* stage : grower->stageDescriptors) {
            kinds.insert(stage->Name.Chars());
        }
    }
}

} // namespace

void CampaignUse::Note(const Game::Level& level)
{
    for (const Handle& handle : level.objects) {
        const Game::GameObject* object = Game::ObjectOf(handle);
        if (object != nullptr && object->typeDescriptor != nullptr) {
            NoteKinds(handle, object->typeDescriptor->Name.Chars(), kinds);
        }
    }
    // What the level's file says: a file that leaves out a named value, such
    // as the ending, takes it from the level loaded before.
    Settings settings;
    MetadataNative::ReadMetadataFile(MetadataNative::LevelMetadataPathOf(level.levelNumber),
                                     settings);
    for (const LevelSwitch& entry : kSwitches) {
        if (entry.set(settings)) {
            switches.insert(entry.name);
        }
    }
    endings.insert(static_cast<int32_t>(settings.EndingScenario));
}

int CheckUnused(const CampaignUse& use, std::ostream& out)
{
    int found = 0;
    const auto report = [&](const std::string& line) {
        out << "campaign: " << line << '\n';
        ++found;
    };
    for (const auto& entry : Game::gEditorsManager->Editors) {
        const auto* kind = dynamic_cast<const Game::ObjectEditor*>(entry.value);
        if (kind != nullptr && !NeedsNoLevel(*kind) && !use.kinds.contains(entry.key.Chars())) {
            report(std::string("no level places the kind ") + entry.key.Chars());
        }
    }
    for (const LevelSwitch& entry : kSwitches) {
        if (!use.switches.contains(entry.name)) {
            report(std::string("no level sets ") + entry.name);
        }
    }
    for (const EndingScenarioKind ending : kEndings) {
        if (!use.endings.contains(static_cast<int32_t>(ending))) {
            report(std::string("no level ends with ") +
                   WStringToString(MetadataNative::EndingScenarioKindToText(ending)).Chars());
        }
    }
    return found;
}

} // namespace levelplay
