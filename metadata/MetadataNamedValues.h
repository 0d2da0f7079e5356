/*
 * Pairs each enumeration with two free functions, one turning a value into its text and one
 * turning text back into a value. The NamedValue trait then finds that pair from the enumeration
 * type alone, so a template that knows only E can call NamedValue<E>::ToText or
 * NamedValue<E>::FromText. A new enumeration needs its two functions and a specialisation. The
 * general NamedValue has no definition, so converting an enumeration without a specialisation
 * stops the build instead of failing at run time.
 */
#pragma once

#include "framework/core/WString.h"

#include <cstdint>

// The enumerations that the metadata documents store by name. Writing a value
// outside its table is a ProgramError; reading a text that is no name of the
// table exactly (letter case and blanks count) gives the first value, 0.
namespace MetadataNative {

// None comes first because value 0 is what an unknown text turns into, so a misspelt bonus becomes
// no bonus.
enum class BonusKind : int32_t {
    None,
    MoveSpeed,
    WorkSpeed,
    ResourcesGenerationSpeed,
    ResourcesX2,
    ExtraWorker,
    FreezeTime
};

// There is no None here: an unknown text becomes Info, an ordinary kind of tip.
enum class TutorialTipType : int32_t { Info, Click, ShopTab, ShopItem, Goals, Time, Demolition };

// Values 1 to 20: per resource (food, wood, stone, silver) the level's amount
// greater, greater or equal, equal, less, less or equal to TriggerValue.
enum class TutorialTipTrigger : int32_t {
    // The resource triggers run in blocks of five, so the order matters to code that computes with
    // the number. StoneL is 14: (14 - 1) / 5 gives 2, the third resource, stone, and the remainder
    // 3 gives the fourth comparison, less.
    None,
    FoodG,
    FoodGE,
    FoodE,
    FoodL,
    FoodLE,
    WoodG,
    WoodGE,
    WoodE,
    WoodL,
    WoodLE,
    StoneG,
    StoneGE,
    StoneE,
    StoneL,
    StoneLE,
    SilverG,
    SilverGE,
    SilverE,
    SilverL,
    SilverLE,
    WorkerFree,
    ObjectAvailable,
    ObjectHasResources,
    BuildingCanRepair,
    BuildingCanDemolish,
    BuildingCanUpgraded,
    BuildingCanCollect
};

// Rain is 0, so a misspelt effect becomes rain and cannot be told from a real one.
enum class WeatherEffectType : int32_t { Rain, Snow };

enum class AmbientKind : int32_t {
    None,
    Forest,
    RiverForest,
    Sea,
    Winter,
    Blizzard,
    Waterfall,
    Lava,
    Geyser,
    Cave,
    ForestFire,
    ForestFirePeople,
    Temple,
    Canyon,
    Jungle
};

// The numbers match the names, Music1 being 1 and Music7 being 7, which holds only while None
// stays first.
enum class MusicTrack : int32_t {
    None,
    Music1,
    Music2,
    Music3,
    Music4,
    Music5,
    Music6,
    Music7,
    NewYear
};

enum class StoneFallSpawnMode : int32_t { StoneFallOnly, StoneFallAndEarthquake, SnowOnly, All };

enum class MiniGameKind : int32_t { None, TicTacToe };

enum class EndingScenarioKind : int32_t { None, ShipsUndock, ShipDock, GateUnlock, KelvorsGoAway };

// These come before the specialisations below, which take the functions as template arguments and
// so need them declared.
WString BonusKindToText(BonusKind value);
BonusKind BonusKindFromText(const WString& text);
WString TutorialTipTypeToText(TutorialTipType value);
TutorialTipType TutorialTipTypeFromText(const WString& text);
WString TutorialTipTriggerToText(TutorialTipTrigger value);
TutorialTipTrigger TutorialTipTriggerFromText(const WString& text);
WString WeatherEffectTypeToText(WeatherEffectType value);
WeatherEffectType WeatherEffectTypeFromText(const WString& text);
WString AmbientKindToText(AmbientKind value);
AmbientKind AmbientKindFromText(const WString& text);
WString MusicTrackToText(MusicTrack value);
MusicTrack MusicTrackFromText(const WString& text);
WString StoneFallSpawnModeToText(StoneFallSpawnMode value);
StoneFallSpawnMode StoneFallSpawnModeFromText(const WString& text);
WString MiniGameKindToText(MiniGameKind value);
MiniGameKind MiniGameKindFromText(const WString& text);
WString EndingScenarioKindToText(EndingScenarioKind value);
EndingScenarioKind EndingScenarioKindFromText(const WString& text);

// The two conversions of an enumeration, found by its type.
template <class E> struct NamedValue;

// The functions are template arguments, so the calls are bound at compile time and no object is
// needed. Both function types mention E, so pairing an enumeration with another one's function
// does not compile.
template <class E, WString (*ToTextOf)(E), E (*FromTextOf)(const WString&)>
struct NamedValueConversions {
    static WString ToText(E value) { return ToTextOf(value); }
    static E FromText(const WString& text) { return FromTextOf(text); }
};

// The body stays empty because both static functions are inherited from the base.
template <>
struct NamedValue<BonusKind>
    : NamedValueConversions<BonusKind, BonusKindToText, BonusKindFromText> {
};
template <>
struct NamedValue<TutorialTipType>
    : NamedValueConversions<TutorialTipType, TutorialTipTypeToText, TutorialTipTypeFromText> {
};
template <>
struct NamedValue<TutorialTipTrigger>
    : NamedValueConversions<TutorialTipTrigger, TutorialTipTriggerToText,
                            TutorialTipTriggerFromText> {
};
template <>
struct NamedValue<WeatherEffectType>
    : NamedValueConversions<WeatherEffectType, WeatherEffectTypeToText, WeatherEffectTypeFromText> {
};
template <>
struct NamedValue<AmbientKind>
    : NamedValueConversions<AmbientKind, AmbientKindToText, AmbientKindFromText> {
};
template <>
struct NamedValue<MusicTrack>
    : NamedValueConversions<MusicTrack, MusicTrackToText, MusicTrackFromText> {
};
template <>
struct NamedValue<StoneFallSpawnMode>
    : NamedValueConversions<StoneFallSpawnMode, StoneFallSpawnModeToText,
                            StoneFallSpawnModeFromText> {
};
template <>
struct NamedValue<MiniGameKind>
    : NamedValueConversions<MiniGameKind, MiniGameKindToText, MiniGameKindFromText> {
};
template <>
struct NamedValue<EndingScenarioKind>
    : NamedValueConversions<EndingScenarioKind, EndingScenarioKindToText,
                            EndingScenarioKindFromText> {
};

} // namespace MetadataNative
