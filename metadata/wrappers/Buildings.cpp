/*
 * Reaches building fields in two ways: through a holder that caches them, or directly from a
 * record.
 */
#include "metadata/wrappers/Buildings.h"

namespace Game::Metadata {

HandleOf<BuildingFields> FactoriesField::GetFields()
{
    return CachedChild<BuildingFields>(m_fields, &record->BuildingFields);
}

HandleOf<BuildingFields> NewBuildingFields(MetadataNative::BuildingFields* record)
{
    // Nothing is cached here, unlike in GetFields, so each call makes another wrapper.
    return New<BuildingFields>(record);
}

} // namespace Game::Metadata
