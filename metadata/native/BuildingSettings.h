/*
 * Describes building and bridge settings as a tree of plain structs, each wrapped in Record. The
 * Fields template of a struct pairs the document's names with its members, and Record walks that
 * list to write, read, reset and link parents. Control passes down the tree one record at a time,
 * so the image of the third house lies at Houses, House3, FactoriesField, BuildingFields, Image. A
 * member that is added but not listed in Fields would be neither written nor read nor reset.
 */
#pragma once

#include "metadata/native/VisualRecords.h"

// The settings of the building kinds and of the bridges.
namespace MetadataNative {

// What every building kind has.
struct BuildingFieldsFields {
    ::Game::IntPoint ResourcesShieldOffset;
    // The finished building.
    MetadataNative::Animation Image;
    ::Game::IntPoint SnowOffset;
    ::Game::IntPoint SnowBrokenOffset;
    ::Game::IntPoint IceOffset;
    ::Game::IntPoint DecorationsOffest;
    // The type is qualified because the member has the same name: inside this struct the bare name
    // means the member.
    MetadataNative::DecorLight DecorLight;
    MetadataNative::Animation Broken;
    MetadataNative::Animation Burned;
    // Reading resets the record first, so a document without this field gives 0 whatever the
    // record held before.
    float FireRange = 0.0f;
    // The lists are emptied by the reset before a read, so reading the same record again does not
    // add to the old particles.
    MetaList<ParticlesItem> SmokeParticles;
    MetaList<ParticlesItem> FireParticles;
    // The building site, drawn with NullPhaseFlag until the building is complete.
    MetadataNative::Animation NullPhase;
    MetadataNative::Animation NullPhaseFlag;
    MetaList<LightSource> LightSources;

    // The texts are the element names in the document and the order is the order of writing.
    // Reading goes by name, so lines may be reordered without harm to existing documents, but a
    // changed text makes the old element be skipped.
    template <class V> void Fields(V& v)
    {
        v("ResourcesShieldOffset", ResourcesShieldOffset);
        v("Image", Image);
        v("SnowOffset", SnowOffset);
        v("SnowBrokenOffset", SnowBrokenOffset);
        v("IceOffset", IceOffset);
        // The text is matched as spelled, so it can change only together with the documents.
        v("DecorationsOffest", DecorationsOffest);
        v("DecorLight", DecorLight);
        v("Broken", Broken);
        v("Burned", Burned);
        v("FireRange", FireRange);
        v("SmokeParticles", SmokeParticles);
        v("FireParticles", FireParticles);
        v("NullPhase", NullPhase);
        v("NullPhaseFlag", NullPhaseFlag);
        v("LightSources", LightSources);
    }
};
using BuildingFields = Record<BuildingFieldsFields>;

// The holder of the common building fields; the druid hut is one too.
struct FactoriesFieldFields {
    // Lives inside the holder and gets it as Parent when the holder is constructed. DruidHut is an
    // alias of the same type, so an overload or specialisation for FactoriesField also applies to
    // the druid hut.
    MetadataNative::BuildingFields BuildingFields;

    template <class V> void Fields(V& v) { v("BuildingFields", BuildingFields); }
};
using FactoriesField = Record<FactoriesFieldFields>;
using DruidHut = FactoriesField;

struct HouseFields {
    ::Game::IntPoint StarOffset;
    ::Game::IntPoint UpOffset;
    // The common fields lie two levels down, in FactoriesField and then BuildingFields.
    MetadataNative::FactoriesField FactoriesField;

    template <class V> void Fields(V& v)
    {
        v("StarOffset", StarOffset);
        v("UpOffset", UpOffset);
        v("FactoriesField", FactoriesField);
    }
};
using House = Record<HouseFields>;

struct HousesFields {
    // Six named members, not a list: an element called House7 would match no field and be skipped
    // with all it contains.
    House House1;
    House House2;
    House House3;
    House House4;
    House House5;
    House House6;

    template <class V> void Fields(V& v)
    {
        v("House1", House1);
        v("House2", House2);
        v("House3", House3);
        v("House4", House4);
        v("House5", House5);
        v("House6", House6);
    }
};
using Houses = Record<HousesFields>;

// The main building.
struct BaseFields {
    ::Game::IntPoint UpOffset;
    MetadataNative::FactoriesField FactoriesField;
    Clip FlagClip;

    template <class V> void Fields(V& v)
    {
        v("UpOffset", UpOffset);
        v("FactoriesField", FactoriesField);
        v("FlagClip", FlagClip);
    }
};
using Base = Record<BaseFields>;

// The lumber mill, plain and improved.
struct SawmillFields {
    // This layout serves both Sawmill and ImprovedSawmill, so a field added here appears in both.
    MetadataNative::FactoriesField FactoriesField;
    Clip WorkClip;
    Clip IdleClip;

    template <class V> void Fields(V& v)
    {
        v("FactoriesField", FactoriesField);
        v("WorkClip", WorkClip);
        v("IdleClip", IdleClip);
    }
};
using Sawmill = Record<SawmillFields>;

struct FarmFields {
    MetadataNative::FactoriesField FactoriesField;
    Clip WorkClip;
    Clip WorkPauseClip;
    Clip IdleClip;

    template <class V> void Fields(V& v)
    {
        v("FactoriesField", FactoriesField);
        v("WorkClip", WorkClip);
        v("WorkPauseClip", WorkPauseClip);
        v("IdleClip", IdleClip);
    }
};
using Farm = Record<FarmFields>;

// Unlike the two sawmills, the improved farm has a layout of its own. It has no clips, so a
// WorkClip element inside it is skipped.
struct ImprovedFarmFields {
    MetadataNative::FactoriesField FactoriesField;
    // The projection the cross is drawn with.
    View3D Cross;

    template <class V> void Fields(V& v)
    {
        v("FactoriesField", FactoriesField);
        v("Cross", Cross);
    }
};
using ImprovedFarm = Record<ImprovedFarmFields>;

struct StoneFactoryFields {
    MetadataNative::FactoriesField FactoriesField;
    ::Game::IntPoint WorkOffset;

    template <class V> void Fields(V& v)
    {
        v("FactoriesField", FactoriesField);
        v("WorkOffset", WorkOffset);
    }
};
using StoneFactory = Record<StoneFactoryFields>;

// The plain factory calls its offset WorkOffset and this one StoneOffset, so one record's element
// cannot be read into the other.
struct ImprovedStoneFactoryFields {
    MetadataNative::FactoriesField FactoriesField;
    ::Game::IntPoint StoneOffset;

    template <class V> void Fields(V& v)
    {
        v("FactoriesField", FactoriesField);
        v("StoneOffset", StoneOffset);
    }
};
using ImprovedStoneFactory = Record<ImprovedStoneFactoryFields>;

struct FactoriesFields {
    MetadataNative::Sawmill Sawmill;
    MetadataNative::Sawmill ImprovedSawmill;
    MetadataNative::Farm Farm;
    MetadataNative::ImprovedFarm ImprovedFarm;
    MetadataNative::StoneFactory StoneFactory;
    MetadataNative::ImprovedStoneFactory ImprovedStoneFactory;

    template <class V> void Fields(V& v)
    {
        v("Sawmill", Sawmill);
        v("ImprovedSawmill", ImprovedSawmill);
        v("Farm", Farm);
        v("ImprovedFarm", ImprovedFarm);
        v("StoneFactory", StoneFactory);
        v("ImprovedStoneFactory", ImprovedStoneFactory);
    }
};
using Factories = Record<FactoriesFields>;

struct BuildingsFields {
    MetadataNative::Base Base;
    MetadataNative::Houses Houses;
    MetadataNative::Factories Factories;
    MetadataNative::DruidHut DruidHut;
    // The building fields themselves, with no holder between.
    MetadataNative::BuildingFields Ruins;

    template <class V> void Fields(V& v)
    {
        v("Base", Base);
        v("Houses", Houses);
        v("Factories", Factories);
        v("DruidHut", DruidHut);
        // The image of the ruins is therefore at Ruins, Image, while that of the druid hut is at
        // DruidHut, BuildingFields, Image.
        v("Ruins", Ruins);
    }
};
using Buildings = Record<BuildingsFields>;

struct BridgeFields {
    // A bridge without this element ends up with an empty list after a read.
    MetaList<LightSource> LightSources;

    template <class V> void Fields(V& v) { v("LightSources", LightSources); }
};
using Bridge = Record<BridgeFields>;

// One bridge per kind and angle; there is none for 180 degrees.
struct BridgesFields {
    Bridge Bridge_0;
    Bridge Bridge_30;
    Bridge Bridge_45;
    Bridge Bridge_60;
    Bridge Bridge_90;
    Bridge Bridge_120;
    Bridge Bridge_135;
    Bridge Bridge_150;
    Bridge LongBridge_0;
    Bridge LongBridge_30;
    Bridge LongBridge_45;
    Bridge LongBridge_60;
    Bridge LongBridge_90;
    Bridge LongBridge_120;
    Bridge LongBridge_135;
    Bridge LongBridge_150;

    template <class V> void Fields(V& v)
    {
        // Each text is paired with its member by hand. An element goes to the first line whose
        // text matches, so a text repeated by mistake would leave the later member at its reset
        // value.
        v("Bridge_0", Bridge_0);
        v("Bridge_30", Bridge_30);
        v("Bridge_45", Bridge_45);
        v("Bridge_60", Bridge_60);
        v("Bridge_90", Bridge_90);
        v("Bridge_120", Bridge_120);
        v("Bridge_135", Bridge_135);
        v("Bridge_150", Bridge_150);
        v("LongBridge_0", LongBridge_0);
        v("LongBridge_30", LongBridge_30);
        v("LongBridge_45", LongBridge_45);
        v("LongBridge_60", LongBridge_60);
        v("LongBridge_90", LongBridge_90);
        v("LongBridge_120", LongBridge_120);
        v("LongBridge_135", LongBridge_135);
        v("LongBridge_150", LongBridge_150);
    }
};
using Bridges = Record<BridgesFields>;

} // namespace MetadataNative
