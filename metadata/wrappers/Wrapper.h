#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/HandleOf.h"
#include "framework/core/New.h"
#include "framework/core/WrapperList.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"

#include <cstdint>

// The game-side wrappers over the settings records: counted objects that hand
// out wrappers of their sub-records and list items, and animations of their
// animation records, made on the first request and kept. A cache holds one
// reference; every getter returns a new one, which the caller releases.
// Children stay valid after their parent goes. Item wrappers of a level's
// lists must not be used after the next level read, which remakes the items.
namespace Game::Metadata {

template <class T> using WrapperList = ::WrapperList<T>;

template <class Native> class Wrapper : public __BaseClass__ {
public:
    explicit Wrapper(Native* record) : record(record) {}

    // Part of the metadata root, which outlives every wrapper.
    Native* record;
};

// Wrappers with nothing but their record.
using Alchemy = Wrapper<MetadataNative::Alchemy>;
using AnimalSound = Wrapper<MetadataNative::AnimalSound>;
using BirdsSettings = Wrapper<MetadataNative::BirdsSettings>;
using BonusSettings = Wrapper<MetadataNative::BonusSettings>;
using CocoonSettings = Wrapper<MetadataNative::CocoonSettings>;
using FerrySettings = Wrapper<MetadataNative::FerrySettings>;
using FireSettings = Wrapper<MetadataNative::FireSettings>;
using FishSettings = Wrapper<MetadataNative::FishSettings>;
using ForestFire = Wrapper<MetadataNative::ForestFire>;
using LevelBonus = Wrapper<MetadataNative::LevelBonus>;
using Lightning = Wrapper<MetadataNative::Lightning>;
using MetaColor = Wrapper<MetadataNative::MetaColor>;
using PontoonSettings = Wrapper<MetadataNative::PontoonSettings>;
using StairSettings = Wrapper<MetadataNative::StairSettings>;
using StoneFallSettings = Wrapper<MetadataNative::StoneFallSettings>;
using TutorialTip = Wrapper<MetadataNative::TutorialTip>;
using WaveSource = Wrapper<MetadataNative::WaveSource>;
using WeatherEffect = Wrapper<MetadataNative::WeatherEffect>;
using WeatherEffectDesc = Wrapper<MetadataNative::WeatherEffectDesc>;

// A new animation of the record; when its construction fails the entry is
// given up and the error passes on.
HandleOf<::Game::Animation> NewAnimation(MetadataNative::Animation* record);

// The wrapper of a sub-record, made into the cache on the first request.
template <class W, class Native> HandleOf<W> CachedChild(Handle& cache, Native* record)
{
    if (cache.IsNull()) {
        cache = New<W>(record);
    }
    return HandleOf<W>(cache);
}

// The animation of an animation record, made into the cache on the first
// request and refreshed from its record on later ones.
HandleOf<::Game::Animation> CachedAnimation(Handle& cache, MetadataNative::Animation* record);

// The wrapper of item i of a list; i outside the list is a ProgramError.
template <class W, class Native>
HandleOf<W> CachedItem(WrapperList<W>& cache, MetadataNative::MetaList<Native>& list, int32_t i)
{
    Handle item;
    cache.Get(item, list, i);
    return HandleOf<W>(item);
}

} // namespace Game::Metadata
