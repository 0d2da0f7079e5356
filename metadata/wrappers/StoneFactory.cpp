/*
 * Both kinds of stone factory wrap their building fields on the first call and reuse that wrapper
 * afterwards.
 */
#include "metadata/wrappers/StoneFactory.h"

namespace Game::Metadata {

HandleOf<FactoriesField> StoneFactory::GetFactoriesField()
{
    return CachedChild<FactoriesField>(m_factoriesField, &record->FactoriesField);
}

HandleOf<FactoriesField> ImprovedStoneFactory::GetFactoriesField()
{
    return CachedChild<FactoriesField>(m_factoriesField, &record->FactoriesField);
}

} // namespace Game::Metadata
