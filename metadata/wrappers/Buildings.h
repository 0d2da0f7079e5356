#pragma once

#include "metadata/wrappers/BuildingFields.h"

namespace Game::Metadata {

// A holder whose first field is the building fields: the factories', the
// farms', the main building's and the druid hut's records.
class FactoriesField : public Wrapper<MetadataNative::FactoriesField> {
public:
    using Wrapper::Wrapper;

    // Made on the first call; every call hands out the same wrapper.
    HandleOf<BuildingFields> GetFields();

private:
    Handle m_fields;
};

// The druid hut's record has the same shape.
using DruidHut = FactoriesField;

// A record that holds its building fields in a FactoriesField besides
// offsets of its own, which are read from the record itself.
template <class Native> class FactoriesFieldHolder : public Wrapper<Native> {
public:
    using Wrapper<Native>::Wrapper;

    // Made on the first call; every call hands out the same wrapper.
    HandleOf<FactoriesField> GetFactoriesField()
    {
        return CachedChild<FactoriesField>(m_factoriesField, &this->record->FactoriesField);
    }

private:
    Handle m_factoriesField;
};

// A house kind: where its stars and upgrade sign sit, and its looks.
using House = FactoriesFieldHolder<MetadataNative::House>;

// Where a build place's arrow and sign sit.
using BuildPlaceSettings = Wrapper<MetadataNative::BuildPlaceSettings>;

// A wrapper over building fields that sit in no holder (the ruins').
HandleOf<BuildingFields> NewBuildingFields(MetadataNative::BuildingFields* record);

} // namespace Game::Metadata
