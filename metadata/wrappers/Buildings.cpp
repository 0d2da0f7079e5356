#include "metadata/wrappers/Buildings.h"

namespace Game::Metadata {

HandleOf<BuildingFields> FactoriesField::GetFields()
{
    return CachedChild<BuildingFields>(m_fields, &record->BuildingFields);
}

HandleOf<FactoriesField> House::GetFactoriesField()
{
    return CachedChild<FactoriesField>(m_factoriesField, &record->FactoriesField);
}

HandleOf<BuildingFields> NewBuildingFields(MetadataNative::BuildingFields* record)
{
    return New<BuildingFields>(record);
}

} // namespace Game::Metadata
