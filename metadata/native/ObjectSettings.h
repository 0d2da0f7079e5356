/*
 * Describes the placed objects other than buildings, and the bonuses, then joins them with the
 * buildings and bridges under the root record Objects. The small structs each describe one kind of
 * object, and OtherSettings holds a named record for every variant, such as one stair per angle.
 * Record walks each Fields list to write, read, reset and link parents, passing from Objects down
 * to the single points and numbers. Members are stored by value, so a struct has to be defined
 * above the one that contains it.
 */
#pragma once

#include "metadata/native/BuildingSettings.h"

// The settings of the other placed object kinds and of the six bonuses.
namespace MetadataNative {

struct AirShipSettingsFields {
    // The one offset in this header with fractional coordinates; the others are whole-number
    // points.
    FloatPoint ShipOffset;

    template <class V> void Fields(V& v) { v("ShipOffset", ShipOffset); }
};
using AirShipSettings = Record<AirShipSettingsFields>;

// A fire place: fires, torches and their variants.
struct FireSettingsFields {
    ::Game::IntPoint SnowOffset;
    // From the fire's centre to its light point.
    ::Game::IntPoint LightOffset;

    template <class V> void Fields(V& v)
    {
        // The two offsets are stored separately, and either one left out becomes the zero point.
        v("SnowOffset", SnowOffset);
        v("LightOffset", LightOffset);
    }
};
using FireSettings = Record<FireSettingsFields>;

struct CocoonSettingsFields {
    // Where the trapped person is drawn.
    ::Game::IntPoint HumanOffset;

    template <class V> void Fields(V& v) { v("HumanOffset", HumanOffset); }
};
using CocoonSettings = Record<CocoonSettingsFields>;

// Shared by the four Indian totems and by the water, fire, air and nature totems, so a change here
// affects all eight.
struct TotemSettingsFields {
    MetaList<LightSource> LightSources;
    ::Game::IntPoint LightPillarOffset;
    // Handed on every update to the object the totem drives.
    int32_t FirstPoint = 0;
    // Like FirstPoint, 0 when the document does not give it.
    int32_t SecondPoint = 0;

    template <class V> void Fields(V& v)
    {
        v("LightSources", LightSources);
        v("LightPillarOffset", LightPillarOffset);
        v("FirstPoint", FirstPoint);
        v("SecondPoint", SecondPoint);
    }
};
using TotemSettings = Record<TotemSettingsFields>;

struct FoodFieldsSettingsFields {
    // A list of full animation records, each with fields of its own.
    MetaList<Animation> Trash;
    // Plain points, not records, so they are written by WritePointList and read by ReadPointList
    // instead of the record list functions.
    PointList WheatBundles;

    template <class V> void Fields(V& v)
    {
        v("Trash", Trash);
        v("WheatBundles", WheatBundles);
    }
};
using FoodFieldsSettings = Record<FoodFieldsSettingsFields>;

struct StairSettingsFields {
    ::Game::IntPoint SelectionOffset;

    // The record holds a single point, yet it still adds a level to the document: the offset for
    // 30 degrees is at StairSelectionOffset30, SelectionOffset.
    template <class V> void Fields(V& v) { v("SelectionOffset", SelectionOffset); }
};
using StairSettings = Record<StairSettingsFields>;

struct ShipFields {
    ::Game::IntPoint WaveOffset;
    // A single number beside the wave's offset; 0 if left out.
    float WaveRotation = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("WaveOffset", WaveOffset);
        v("WaveRotation", WaveRotation);
    }
};
using Ship = Record<ShipFields>;

// The empty building site.
struct BuildPlaceSettingsFields {
    ::Game::IntPoint ArrowOffset;
    ::Game::IntPoint TableOffset;

    template <class V> void Fields(V& v)
    {
        // The arrow and the table are placed independently; neither offset is derived from the
        // other.
        v("ArrowOffset", ArrowOffset);
        v("TableOffset", TableOffset);
    }
};
using BuildPlaceSettings = Record<BuildPlaceSettingsFields>;

struct FerrySettingsFields {
    ::Game::IntPoint OffsetForward;
    ::Game::IntPoint OffsetBack;
    // One rotation serves both directions, whereas the ferry's offset and the wave's offset each
    // have a forward and a back value.
    float Rotation = 0.0f;
    ::Game::IntPoint WaveOffsetForward;
    ::Game::IntPoint WaveOffsetBack;

    template <class V> void Fields(V& v)
    {
        v("OffsetForward", OffsetForward);
        v("OffsetBack", OffsetBack);
        v("Rotation", Rotation);
        v("WaveOffsetForward", WaveOffsetForward);
        v("WaveOffsetBack", WaveOffsetBack);
    }
};
using FerrySettings = Record<FerrySettingsFields>;

// A floating bridge built cell by cell.
struct PontoonSettingsFields {
    ::Game::IntPoint FirstOffset;
    ::Game::IntPoint FirstLink;
    ::Game::IntPoint SecondOffset;
    ::Game::IntPoint SecondLink;
    ::Game::IntPoint ThirdOffset;

    template <class V> void Fields(V& v)
    {
        // Offsets and links alternate and the list ends on an offset: three offsets, two links. An
        // element called ThirdLink would match nothing and be skipped.
        v("FirstOffset", FirstOffset);
        v("FirstLink", FirstLink);
        v("SecondOffset", SecondOffset);
        v("SecondLink", SecondLink);
        v("ThirdOffset", ThirdOffset);
    }
};
using PontoonSettings = Record<PontoonSettingsFields>;

// Names end in the angle, the reversed pontoons in "_r"; there is no stair
// outside the nine angles, no ferry but at 30 and 150 degrees and no pontoon
// at 0, 90 or 180 degrees.
struct OtherSettingsFields {
    MetadataNative::AirShipSettings AirShipSettings;
    // The type is qualified although the member called FireSettings is declared only further down,
    // because a bare name must keep one meaning throughout the class.
    MetadataNative::FireSettings TorchAztecNW;
    MetadataNative::FireSettings TorchAztecS;
    MetadataNative::FireSettings TorchAztecSE;
    MetadataNative::FireSettings TorchAztecSW;
    MetadataNative::FireSettings TorchAztecW;
    // One record for each of two cocoon kinds and two directions, so an offset can be tuned
    // without moving the other three.
    MetadataNative::CocoonSettings CocoonIndian_sw;
    MetadataNative::CocoonSettings CocoonIndian_se;
    MetadataNative::CocoonSettings CocoonKelvor_sw;
    MetadataNative::CocoonSettings CocoonKelvor_se;
    MetadataNative::TotemSettings Indian_totem_red;
    MetadataNative::TotemSettings Indian_totem_green;
    MetadataNative::TotemSettings Indian_totem_blue;
    MetadataNative::TotemSettings Indian_totem_yellow;
    // Four separate members, not a list, so code choosing a field by number has to map 0 to 3 onto
    // them itself.
    MetadataNative::FoodFieldsSettings Field_0;
    MetadataNative::FoodFieldsSettings Field_1;
    MetadataNative::FoodFieldsSettings Field_2;
    MetadataNative::FoodFieldsSettings Field_3;
    // These two names are spelled TicTactToe, while the cross and circle offsets below use
    // TicTacToe. The documents are matched by these texts, so search for both spellings.
    float TicTactToeSkipButtonSpeed = 0.0f;
    int32_t TicTactToeSkipButtonY = 0;
    ::Game::IntPoint TicTacToeCrossOffset;
    ::Game::IntPoint TicTacToeCircleOffset;
    // Stairs also have a record for 180 degrees, which the bridges do not, so the two sets of
    // angles cannot share one lookup.
    MetadataNative::StairSettings StairSelectionOffset0;
    MetadataNative::StairSettings StairSelectionOffset30;
    MetadataNative::StairSettings StairSelectionOffset45;
    MetadataNative::StairSettings StairSelectionOffset60;
    MetadataNative::StairSettings StairSelectionOffset90;
    MetadataNative::StairSettings StairSelectionOffset120;
    MetadataNative::StairSettings StairSelectionOffset135;
    MetadataNative::StairSettings StairSelectionOffset150;
    MetadataNative::StairSettings StairSelectionOffset180;
    MetadataNative::Ship Ship;
    // From here on the bare name Ship means the member just above, so the type of the other three
    // ships has to be qualified.
    MetadataNative::Ship ShipSE;
    MetadataNative::Ship ShipSW;
    MetadataNative::Ship ShipNE;
    MetadataNative::BuildPlaceSettings BuildPlace;
    // Same type as the Indian totems, though listed apart from them.
    MetadataNative::TotemSettings Water_totem;
    MetadataNative::TotemSettings Fire_totem;
    MetadataNative::TotemSettings Air_totem;
    MetadataNative::TotemSettings Nature_totem;
    MetadataNative::FerrySettings FerrySettings_30;
    MetadataNative::FerrySettings FerrySettings_150;
    MetadataNative::FireSettings FireSettings;
    MetadataNative::FireSettings SignalFireSettings;
    MetadataNative::FireSettings TorchSettings;
    MetadataNative::FireSettings TorchReversedSettings;
    // A full record of its own: it takes nothing from FireSettings when its fields are left out.
    MetadataNative::FireSettings EmptyFireSettings;
    MetadataNative::PontoonSettings PontoonSettings_30;
    MetadataNative::PontoonSettings PontoonSettings_45;
    MetadataNative::PontoonSettings PontoonSettings_60;
    MetadataNative::PontoonSettings PontoonSettings_120;
    MetadataNative::PontoonSettings PontoonSettings_135;
    MetadataNative::PontoonSettings PontoonSettings_150;
    // Reversed pontoons carry their own offsets and links. Nothing is mirrored from the record of
    // the same angle without the suffix, so one left out of the document has zero points
    // throughout.
    MetadataNative::PontoonSettings PontoonSettings_30_r;
    MetadataNative::PontoonSettings PontoonSettings_45_r;
    MetadataNative::PontoonSettings PontoonSettings_60_r;
    MetadataNative::PontoonSettings PontoonSettings_120_r;
    MetadataNative::PontoonSettings PontoonSettings_135_r;
    MetadataNative::PontoonSettings PontoonSettings_150_r;

    // The list must name every member above, with the text equal to the name that the documents
    // use. The compiler does not notice a forgotten line or two members of one type swapped, and
    // after such a slip a pontoon or stair silently gets zeros or another's offsets.
    template <class V> void Fields(V& v)
    {
        v("AirShipSettings", AirShipSettings);
        v("TorchAztecNW", TorchAztecNW);
        v("TorchAztecS", TorchAztecS);
        v("TorchAztecSE", TorchAztecSE);
        v("TorchAztecSW", TorchAztecSW);
        v("TorchAztecW", TorchAztecW);
        v("CocoonIndian_sw", CocoonIndian_sw);
        v("CocoonIndian_se", CocoonIndian_se);
        v("CocoonKelvor_sw", CocoonKelvor_sw);
        v("CocoonKelvor_se", CocoonKelvor_se);
        v("Indian_totem_red", Indian_totem_red);
        v("Indian_totem_green", Indian_totem_green);
        v("Indian_totem_blue", Indian_totem_blue);
        v("Indian_totem_yellow", Indian_totem_yellow);
        v("Field_0", Field_0);
        v("Field_1", Field_1);
        v("Field_2", Field_2);
        v("Field_3", Field_3);
        v("TicTactToeSkipButtonSpeed", TicTactToeSkipButtonSpeed);
        v("TicTactToeSkipButtonY", TicTactToeSkipButtonY);
        v("TicTacToeCrossOffset", TicTacToeCrossOffset);
        v("TicTacToeCircleOffset", TicTacToeCircleOffset);
        // The angle is part of the text, so an element for an angle that is not listed, such as
        // StairSelectionOffset15, is skipped.
        v("StairSelectionOffset0", StairSelectionOffset0);
        v("StairSelectionOffset30", StairSelectionOffset30);
        v("StairSelectionOffset45", StairSelectionOffset45);
        v("StairSelectionOffset60", StairSelectionOffset60);
        v("StairSelectionOffset90", StairSelectionOffset90);
        v("StairSelectionOffset120", StairSelectionOffset120);
        v("StairSelectionOffset135", StairSelectionOffset135);
        v("StairSelectionOffset150", StairSelectionOffset150);
        v("StairSelectionOffset180", StairSelectionOffset180);
        v("Ship", Ship);
        v("ShipSE", ShipSE);
        v("ShipSW", ShipSW);
        v("ShipNE", ShipNE);
        v("BuildPlace", BuildPlace);
        v("Water_totem", Water_totem);
        v("Fire_totem", Fire_totem);
        v("Air_totem", Air_totem);
        v("Nature_totem", Nature_totem);
        v("FerrySettings_30", FerrySettings_30);
        v("FerrySettings_150", FerrySettings_150);
        v("FireSettings", FireSettings);
        v("SignalFireSettings", SignalFireSettings);
        v("TorchSettings", TorchSettings);
        v("TorchReversedSettings", TorchReversedSettings);
        v("EmptyFireSettings", EmptyFireSettings);
        v("PontoonSettings_30", PontoonSettings_30);
        v("PontoonSettings_45", PontoonSettings_45);
        v("PontoonSettings_60", PontoonSettings_60);
        v("PontoonSettings_120", PontoonSettings_120);
        v("PontoonSettings_135", PontoonSettings_135);
        v("PontoonSettings_150", PontoonSettings_150);
        v("PontoonSettings_30_r", PontoonSettings_30_r);
        v("PontoonSettings_45_r", PontoonSettings_45_r);
        v("PontoonSettings_60_r", PontoonSettings_60_r);
        v("PontoonSettings_120_r", PontoonSettings_120_r);
        v("PontoonSettings_135_r", PontoonSettings_135_r);
        v("PontoonSettings_150_r", PontoonSettings_150_r);
    }
};
using OtherSettings = Record<OtherSettingsFields>;

struct BonusSettingsFields {
    // The factor the bonus applies when it starts.
    float Value = 0.0f;
    // Seconds of level time the bonus stays active.
    float Duration = 0.0f;
    // Separate from Duration, and 0 if the document leaves it out.
    float Cooldown = 0.0f;

    template <class V> void Fields(V& v)
    {
        // A left-out Value is 0 after the reset, not 1, so a factor that changes nothing has to be
        // written out as 1.
        v("Value", Value);
        v("Duration", Duration);
        v("Cooldown", Cooldown);
    }
};
using BonusSettings = Record<BonusSettingsFields>;

// One record per bonus kind but None, named as the kind.
struct BonusesSettingsFields {
    // A new bonus kind needs a member here, a line in Fields and an entry in BonusKind; nothing
    // ties the three together at compile time.
    BonusSettings MoveSpeed;
    BonusSettings WorkSpeed;
    BonusSettings ResourcesGenerationSpeed;
    BonusSettings ResourcesX2;
    BonusSettings ExtraWorker;
    BonusSettings FreezeTime;

    template <class V> void Fields(V& v)
    {
        v("MoveSpeed", MoveSpeed);
        v("WorkSpeed", WorkSpeed);
        v("ResourcesGenerationSpeed", ResourcesGenerationSpeed);
        v("ResourcesX2", ResourcesX2);
        v("ExtraWorker", ExtraWorker);
        v("FreezeTime", FreezeTime);
    }
};
using BonusesSettings = Record<BonusesSettingsFields>;

struct ObjectsFields {
    // The four branches carry the names of their types, hence the qualified types.
    MetadataNative::Buildings Buildings;
    MetadataNative::Bridges Bridges;
    MetadataNative::OtherSettings OtherSettings;
    MetadataNative::BonusesSettings BonusesSettings;

    // The root list: a whole branch left out of the document is still reset, so its numbers are
    // zero and its lists are empty.
    template <class V> void Fields(V& v)
    {
        v("Buildings", Buildings);
        v("Bridges", Bridges);
        v("OtherSettings", OtherSettings);
        v("BonusesSettings", BonusesSettings);
    }
};
using Objects = Record<ObjectsFields>;

} // namespace MetadataNative
