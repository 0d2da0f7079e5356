/*
 * Wraps the factories field embedded in the main building's record and keeps the wrapper in
 * m_factoriesField.
 */
#include "metadata/wrappers/Base.h"

namespace Game::Metadata {

HandleOf<FactoriesField> Base::GetFactoriesField()
{
    return CachedChild<FactoriesField>(m_factoriesField, &record->FactoriesField);
}

} // namespace Game::Metadata
