/*
 * Translates the settings enums to their document texts and back. There is one table per enum, and
 * an entry's position is the enum's number, so the two directions cannot disagree. The public
 * functions come in pairs that hand their table to NameOf or ValueNamed. The two treat bad input
 * differently: a number outside the table throws, while an unknown text quietly becomes entry 0.
 */
#include "metadata/MetadataNamedValues.h"

#include "framework/core/ProgramError.h"

#include <iterator>

namespace MetadataNative {
namespace {

// The order must follow the enum: ResourcesX2 stands at 4, so value 4 is written as that text. An
// entry put in the middle would shift the meaning of those after it.
constexpr const char16_t* kBonusKinds[] = {
    u"None",        u"MoveSpeed",   u"WorkSpeed", u"ResourcesGenerationSpeed",
    u"ResourcesX2", u"ExtraWorker", u"FreezeTime"};
// There is no None here, so an unknown tip type reads as Info.
constexpr const char16_t* kTutorialTipTypes[] = {u"Info",  u"Click", u"ShopTab",   u"ShopItem",
                                                 u"Goals", u"Time",  u"Demolition"};
// The positions agree with the numbers JudgeTrigger tests: FoodG is 1, SilverLE 20, WorkerFree 21
// and BuildingCanCollect 27. Each resource keeps the order greater, greater or equal, equal, less,
// less or equal, which the arithmetic there depends on. The spellings are what documents are
// matched against, so correcting one would make existing texts read as None.
constexpr const char16_t* kTutorialTipTriggers[] = {u"None",
                                                    u"FoodG",
                                                    u"FoodGE",
                                                    u"FoodE",
                                                    u"FoodL",
                                                    u"FoodLE",
                                                    u"WoodG",
                                                    u"WoodGE",
                                                    u"WoodE",
                                                    u"WoodL",
                                                    u"WoodLE",
                                                    u"StoneG",
                                                    u"StoneGE",
                                                    u"StoneE",
                                                    u"StoneL",
                                                    u"StoneLE",
                                                    u"SilverG",
                                                    u"SilverGE",
                                                    u"SilverE",
                                                    u"SilverL",
                                                    u"SilverLE",
                                                    u"WorkerFree",
                                                    u"ObjectAvailable",
                                                    u"ObjectHasResources",
                                                    u"BuildingCanRepair",
                                                    u"BuildingCanDemolish",
                                                    u"BuildingCanUpgraded",
                                                    u"BuildingCanCollect"};
// Unknown text reads as Rain, the first entry, and not as an absence of weather.
constexpr const char16_t* kWeatherEffectTypes[] = {u"Rain", u"Snow"};
constexpr const char16_t* kAmbientKinds[] = {
    u"None",       u"Forest",           u"RiverForest", u"Sea",    u"Winter",
    u"Blizzard",   u"Waterfall",        u"Lava",        u"Geyser", u"Cave",
    u"ForestFire", u"ForestFirePeople", u"Temple",      u"Canyon", u"Jungle"};
// Music1 to Music7 sit at their own numbers because None takes 0; NewYear follows at 8.
constexpr const char16_t* kMusicTracks[] = {u"None",   u"Music1", u"Music2", u"Music3", u"Music4",
                                            u"Music5", u"Music6", u"Music7", u"NewYear"};
// The first entry is a real mode, so an unknown text selects StoneFallOnly.
constexpr const char16_t* kStoneFallSpawnModes[] = {u"StoneFallOnly", u"StoneFallAndEarthquake",
                                                    u"SnowOnly", u"All"};
constexpr const char16_t* kMiniGameKinds[] = {u"None", u"TicTacToe"};
constexpr const char16_t* kEndingScenarioKinds[] = {u"None", u"ShipsUndock", u"ShipDock",
                                                    u"GateUnlock", u"KelvorsGoAway"};

// N comes from the table itself, so the range check follows when entries are added.
template <class E, size_t N> WString NameOf(const char16_t* const (&names)[N], E value)
{
    const auto index = static_cast<int32_t>(value);
    // Tested on both sides before indexing, since an enum can hold a number without an entry, such
    // as one cast from an integer.
    if (index < 0 || index >= static_cast<int32_t>(N)) {
        throw ProgramError("named value outside its table");
    }
    return WString(names[index]);
}

// Tries the entries in order and returns the position of the first equal text, so a duplicate
// further down would never be found.
template <class E, size_t N> E ValueNamed(const char16_t* const (&names)[N], const WString& text)
{
    for (size_t i = 0; i < N; ++i) {
        if (text == WString(names[i])) {
            return static_cast<E>(i);
        }
    }
    // No error is raised, so a caller cannot tell an unknown text from the first entry, and
    // writing the value back puts the first entry's name in its place.
    return static_cast<E>(0);
}

} // namespace

WString BonusKindToText(BonusKind value)
{
    return NameOf(kBonusKinds, value);
}

BonusKind BonusKindFromText(const WString& text)
{
    return ValueNamed<BonusKind>(kBonusKinds, text);
}

WString TutorialTipTypeToText(TutorialTipType value)
{
    return NameOf(kTutorialTipTypes, value);
}

TutorialTipType TutorialTipTypeFromText(const WString& text)
{
    return ValueNamed<TutorialTipType>(kTutorialTipTypes, text);
}

WString TutorialTipTriggerToText(TutorialTipTrigger value)
{
    return NameOf(kTutorialTipTriggers, value);
}

// "WoodE" gives 8, for example; an unknown text gives 0, the None trigger.
TutorialTipTrigger TutorialTipTriggerFromText(const WString& text)
{
    return ValueNamed<TutorialTipTrigger>(kTutorialTipTriggers, text);
}

WString WeatherEffectTypeToText(WeatherEffectType value)
{
    return NameOf(kWeatherEffectTypes, value);
}

WeatherEffectType WeatherEffectTypeFromText(const WString& text)
{
    return ValueNamed<WeatherEffectType>(kWeatherEffectTypes, text);
}

WString AmbientKindToText(AmbientKind value)
{
    return NameOf(kAmbientKinds, value);
}

AmbientKind AmbientKindFromText(const WString& text)
{
    return ValueNamed<AmbientKind>(kAmbientKinds, text);
}

// Value 8 gives "NewYear"; 9 is past the table and throws ProgramError.
WString MusicTrackToText(MusicTrack value)
{
    return NameOf(kMusicTracks, value);
}

MusicTrack MusicTrackFromText(const WString& text)
{
    return ValueNamed<MusicTrack>(kMusicTracks, text);
}

WString StoneFallSpawnModeToText(StoneFallSpawnMode value)
{
    return NameOf(kStoneFallSpawnModes, value);
}

StoneFallSpawnMode StoneFallSpawnModeFromText(const WString& text)
{
    return ValueNamed<StoneFallSpawnMode>(kStoneFallSpawnModes, text);
}

WString MiniGameKindToText(MiniGameKind value)
{
    return NameOf(kMiniGameKinds, value);
}

MiniGameKind MiniGameKindFromText(const WString& text)
{
    return ValueNamed<MiniGameKind>(kMiniGameKinds, text);
}

WString EndingScenarioKindToText(EndingScenarioKind value)
{
    return NameOf(kEndingScenarioKinds, value);
}

// "GateUnlock" gives 3; an unknown text gives None, so a misspelt scenario reads as no scenario.
EndingScenarioKind EndingScenarioKindFromText(const WString& text)
{
    return ValueNamed<EndingScenarioKind>(kEndingScenarioKinds, text);
}

} // namespace MetadataNative
