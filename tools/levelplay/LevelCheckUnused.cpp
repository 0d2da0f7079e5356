// What the demo campaign never shows: the kinds the object factory makes that
// no level places, and the level switches and endings that no level sets.
// Read from each level's own file, which must name its ending and mini game:
// one that leaves them out takes the values of the level loaded before, and
// so ends as another level does (ships sent for that are not there to come);
// a name the game does not know plays as none.

#include "buildings/StagedCrossing.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/ObjectEditor.h"
#include "factory/ObjectFactory.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "metadata/Metadata.h"
#include "metadata/Record.h"
#include "npcs/NPC.h"
#include "obstacles/SuperRoadSnow.h"
#include "tools/levelplay/LevelChecks.h"

#include <ostream>
#include <string>

namespace levelplay {

namespace {

using MetadataNative::EndingScenarioKind;
using MetadataNative::MiniGameKind;
using Settings = MetadataNative::Level;

// A class or a kind that no level places, and why.
struct Exemption {
    const char* name;
    const char* why;
};

// Classes the game makes by code, so that no level places their kinds.
constexpr Exemption kMadeByCode[] = {
    {"Game::AnimationObject", "plain pictures: build dust, the main menu's comics"},
    {"Game::EditParticlesObject", "one for every effect file; objects play them by name"},
    {"Game::MapAttraction", "the chapter map's decorations, placed by the map"},
};

// Kinds that no level may place.
constexpr Exemption kUnplaceable[] = {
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
    for (const Exemption& entry : kMadeByCode) {
        if (made != nullptr && std::string(made) == entry.name) {
            return true;
        }
    }
    for (const Exemption& entry : kUnplaceable) {
        if (kind.Name == String(entry.name)) {
            return true;
        }
    }
    return !Game::FactoryMakes(kind);
}

// The named values as the file writes them: the reader takes a name it does
// not know for the table's first value.
struct NamedTexts {
    String MiniGame;
    String EndingScenario;

    template <class V> void Fields(V& v)
    {
        v("MiniGame", MiniGame);
        v("EndingScenario", EndingScenario);
    }
};

// A value no file can hold, which only a file that names the field replaces.
template <class E> constexpr E kUnnamed = static_cast<E>(-1);

using Texts = MetadataNative::Record<NamedTexts>;

void ReadOwnSettings(int32_t number, Settings& settings, Texts& texts)
{
    settings.EndingScenario = kUnnamed<EndingScenarioKind>;
    settings.MiniGame = kUnnamed<MiniGameKind>;
    const String path = MetadataNative::LevelMetadataPathOf(number);
    MetadataNative::ReadMetadataFile(path, settings);
    MetadataNative::ReadMetadataFile(path, texts);
}

// A field the file leaves out, which keeps the level before's value (then
// taken as the first), or whose name is none of its table's.
template <class E>
void CheckNamed(const char* field, E& value, const String& text, LevelProblems& problems)
{
    using Names = MetadataNative::NamedValue<E>;
    if (value == kUnnamed<E>) {
        problems.Report(std::string("names no ") + field + ": it keeps the level before's");
        value = static_cast<E>(0);
    } else if (WStringToString(Names::ToText(value)) != text) {
        problems.Report(std::string("names an unknown ") + field + " \"" + text.Chars() +
                        "\": it plays as " + WStringToString(Names::ToText(value)).Chars());
    }
}

} // namespace

void NotePlacedKinds(const Handle& handle, const std::string& name, std::set<std::string>& kinds)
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

void CampaignUse::Note(const Game::Level& level, LevelProblems& problems)
{
    for (const Handle& handle : level.objects) {
        const Game::GameObject* object = Game::ObjectOf(handle);
        if (object != nullptr && object->typeDescriptor != nullptr) {
            NotePlacedKinds(handle, object->typeDescriptor->Name.Chars(), kinds);
        }
        if (const auto* talker = Game::ObjectAs<Game::NPC>(handle)) {
            for (const WString& clip : talker->speechClips) {
                talks[WStringToString(clip).Chars()].insert(level.levelNumber);
            }
        }
    }
    Settings settings;
    Texts texts;
    ReadOwnSettings(level.levelNumber, settings, texts);
    CheckNamed("EndingScenario", settings.EndingScenario, texts.EndingScenario, problems);
    CheckNamed("MiniGame", settings.MiniGame, texts.MiniGame, problems);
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
