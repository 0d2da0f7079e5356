/*
 * Collects everything a level can set into one Level record: quests, map splines, tutorial tips,
 * bonus bars, falling stones, weather, water, birds, fish and sound. Each part is a struct whose
 * Fields list names its members, and Record uses that list for writing, reading, resetting and
 * linking parents. A read begins with a reset that zeroes numbers and flags and empties lists, but
 * leaves texts and named values alone. Reading a second level into the same record therefore keeps
 * the earlier MiniGame, EndingScenario or SpawnMode where the new document does not give one.
 */
#pragma once

#include "metadata/native/WeatherSettings.h"

// The settings that change from level to level.
namespace MetadataNative {

struct AlchemyFields {
    // Off unless the document turns it on, since the reset before a read sets flags to false.
    bool EnableQuest = false;
    // The times of the scenario's three stages.
    float TimeStage0 = 0.0f;
    float TimeStage1 = 0.0f;
    float TimeStage2 = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("EnableQuest", EnableQuest);
        v("TimeStage0", TimeStage0);
        v("TimeStage1", TimeStage1);
        v("TimeStage2", TimeStage2);
    }
};
using Alchemy = Record<AlchemyFields>;

// The progression from the start values to the end values.
struct PlagueRulesFields {
    // Saturation is a whole number, while the period and the chance are fractional.
    int32_t StartSaturation = 0;
    float StartPeriod = 0.0f;
    float StartChance = 0.0f;
    int32_t EndSaturation = 0;
    float EndPeriod = 0.0f;
    float EndChance = 0.0f;
    // Comes out as 0 when the document leaves it out, so code dividing elapsed time by it has to
    // deal with zero first.
    float ProgressionTime = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("StartSaturation", StartSaturation);
        v("StartPeriod", StartPeriod);
        v("StartChance", StartChance);
        v("EndSaturation", EndSaturation);
        v("EndPeriod", EndPeriod);
        v("EndChance", EndChance);
        v("ProgressionTime", ProgressionTime);
    }
};
using PlagueRules = Record<PlagueRulesFields>;

struct PlagueFields {
    bool EnableQuest = false;
    // Qualified because the member has the name of its type and hides it within this struct.
    MetadataNative::PlagueRules PlagueRules;
    // The scenario's four nests unlock at these times.
    float Time0 = 0.0f;
    // Nothing here puts the four times in order or checks them; they are kept as the document
    // gives them.
    float Time1 = 0.0f;
    float Time2 = 0.0f;
    float Time3 = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("EnableQuest", EnableQuest);
        v("PlagueRules", PlagueRules);
        v("Time0", Time0);
        v("Time1", Time1);
        v("Time2", Time2);
        v("Time3", Time3);
    }
};
using Plague = Record<PlagueFields>;

struct SplineFields {
    // A reset does not clear texts, so a record read again without a Name keeps the previous one.
    String Name;
    int32_t Layer = 0;
    bool Directed = false;
    // Independent of Directed, so all four combinations of the two flags can be stored.
    bool Closed = false;
    // Control points in order.
    PointList Points;

    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("Layer", Layer);
        v("Directed", Directed);
        v("Closed", Closed);
        v("Points", Points);
    }
};
using Spline = Record<SplineFields>;

// The splines of the walk grid.
struct LevelMapFields {
    // The splines lie one level down, at LevelMap, Splines, and the list is emptied before each
    // read of this record.
    MetaList<Spline> Splines;

    template <class V> void Fields(V& v) { v("Splines", Splines); }
};
using LevelMap = Record<LevelMapFields>;

struct TutorialTipFields {
    // The key of the tip's text in the string table.
    String Text;
    // Info is also the result of a text that names no type.
    TutorialTipType Type = TutorialTipType::Info;
    // The tutorial zone at the tip's target.
    int32_t ZoneID = 0;
    float Delay = 0.0f;
    TutorialTipTrigger Trigger = TutorialTipTrigger::None;
    // The right-hand side of the resource triggers: WoodLE with 30 holds while the level has 30
    // wood or less. Left out, it is 0, so FoodG then means that there is some food.
    int32_t TriggerValue = 0;
    bool WaitObject = false;
    bool WaitClickable = false;
    bool IsImportant = false;

    template <class V> void Fields(V& v)
    {
        v("Text", Text);
        v("Type", Type);
        v("ZoneID", ZoneID);
        v("Delay", Delay);
        v("Trigger", Trigger);
        v("TriggerValue", TriggerValue);
        v("WaitObject", WaitObject);
        v("WaitClickable", WaitClickable);
        v("IsImportant", IsImportant);
    }
};
using TutorialTip = Record<TutorialTipFields>;

// A bonus on the bonus bar.
struct LevelBonusFields {
    // A text that names no bonus gives None, so code using the list can meet None entries.
    BonusKind Bonus = BonusKind::None;
    int32_t TimeOffset = 0;

    template <class V> void Fields(V& v)
    {
        v("Bonus", Bonus);
        v("TimeOffset", TimeOffset);
    }
};
using LevelBonus = Record<LevelBonusFields>;

// With Time 20 and Chance 25 a draw comes every 20 seconds and one in four spawns, which makes 80
// seconds between spawns on average.
struct StoneFallSettingsFields {
    // Seconds between two spawn draws.
    float Time = 0.0f;
    // Percent of the draws that spawn.
    int32_t Chance = 0;
    int32_t Value = 0;
    // StoneFallOnly is 0, so an unknown text also selects it. A document without this field leaves
    // the mode the record already had.
    StoneFallSpawnMode SpawnMode = StoneFallSpawnMode::StoneFallOnly;

    template <class V> void Fields(V& v)
    {
        v("Time", Time);
        v("Chance", Chance);
        v("Value", Value);
        v("SpawnMode", SpawnMode);
    }
};
using StoneFallSettings = Record<StoneFallSettingsFields>;

// The kinds of birds that may be sent, and the draws that send them.
struct BirdsSettingsFields {
    // One flag per kind, all false after a reset, so a document has to name every kind it wants.
    bool Owl = false;
    bool Eagle = false;
    bool OwlSE = false;
    bool WhiteOwlSE = false;
    bool Bat = false;
    bool BatSE = false;
    float Time = 0.0f;
    // A float here and in FishSettings, but an integer in StoneFallSettings, so the three are not
    // declared alike.
    float Chance = 0.0f;
    int32_t Value = 0;

    template <class V> void Fields(V& v)
    {
        v("Owl", Owl);
        v("Eagle", Eagle);
        v("OwlSE", OwlSE);
        v("WhiteOwlSE", WhiteOwlSE);
        v("Bat", Bat);
        v("BatSE", BatSE);
        v("Time", Time);
        v("Chance", Chance);
        v("Value", Value);
    }
};
using BirdsSettings = Record<BirdsSettingsFields>;

struct FishSettingsFields {
    float Time = 0.0f;
    float Chance = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("Time", Time);
        v("Chance", Chance);
    }
};
using FishSettings = Record<FishSettingsFields>;

struct LevelFields {
    // The element is named after the member, AlchemyQuest, not after the type Alchemy.
    Alchemy AlchemyQuest;
    Plague PlagueQuest;
    MiniGameKind MiniGame = MiniGameKind::None;
    EndingScenarioKind EndingScenario = EndingScenarioKind::None;
    MetadataNative::LevelMap LevelMap;
    MetaList<TutorialTip> Tutorial;
    // Three bar lengths with three bonus lists follow, suffixed Relax, unsuffixed and Hardcore.
    // None stands in for another: a document without BonusesHardcore gives an empty list, not a
    // copy of Bonuses.
    int32_t BonusBarMaxTimeRelax = 0;
    MetaList<LevelBonus> BonusesRelax;
    int32_t BonusBarMaxTime = 0;
    MetaList<LevelBonus> Bonuses;
    int32_t BonusBarMaxTimeHardcore = 0;
    MetaList<LevelBonus> BonusesHardcore;
    MetadataNative::StoneFallSettings StoneFallSettings;
    bool ChristmasDecorations = false;
    MetadataNative::Weather Weather;
    MetadataNative::Water Water;
    MetadataNative::BirdsSettings BirdsSettings;
    MetadataNative::FishSettings FishSettings;
    // The in-level shop keeps its sawmill button unavailable.
    bool SawmillDisabled = false;
    // The timers of the level's fires do not run down.
    bool FireTimingDisabled = false;
    MetadataNative::LevelSoundSettings LevelSoundSettings;

    // A new level setting needs a member above and a line here. Elements that match no line are
    // skipped whole, so a document with settings unknown to this list can still be read.
    template <class V> void Fields(V& v)
    {
        v("AlchemyQuest", AlchemyQuest);
        v("PlagueQuest", PlagueQuest);
        v("MiniGame", MiniGame);
        v("EndingScenario", EndingScenario);
        v("LevelMap", LevelMap);
        v("Tutorial", Tutorial);
        v("BonusBarMaxTimeRelax", BonusBarMaxTimeRelax);
        v("BonusesRelax", BonusesRelax);
        v("BonusBarMaxTime", BonusBarMaxTime);
        v("Bonuses", Bonuses);
        v("BonusBarMaxTimeHardcore", BonusBarMaxTimeHardcore);
        v("BonusesHardcore", BonusesHardcore);
        v("StoneFallSettings", StoneFallSettings);
        v("ChristmasDecorations", ChristmasDecorations);
        v("Weather", Weather);
        v("Water", Water);
        v("BirdsSettings", BirdsSettings);
        v("FishSettings", FishSettings);
        v("SawmillDisabled", SawmillDisabled);
        v("FireTimingDisabled", FireTimingDisabled);
        v("LevelSoundSettings", LevelSoundSettings);
    }
};
using Level = Record<LevelFields>;

} // namespace MetadataNative
