/*
 * Hands out the building fields and the two clips of a sawmill record, each cached in a handle of
 * its own.
 */
#include "metadata/wrappers/Sawmill.h"

namespace Game::Metadata {

HandleOf<FactoriesField> Sawmill::GetFactoriesField()
{
    return CachedChild<FactoriesField>(m_factoriesField, &record->FactoriesField);
}

HandleOf<Clip> Sawmill::GetWorkClip()
{
    return CachedChild<Clip>(m_workClip, &record->WorkClip);
}

HandleOf<Clip> Sawmill::GetIdleClip()
{
    return CachedChild<Clip>(m_idleClip, &record->IdleClip);
}

} // namespace Game::Metadata
