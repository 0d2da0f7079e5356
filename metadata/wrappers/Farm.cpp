/*
 * Wraps the parts of the farm and windmill records. Both reach their looks in two steps,
 * GetFactoriesField and then GetFields, while the work clips and the cross hang directly on the
 * record.
 */
#include "metadata/wrappers/Farm.h"

namespace Game::Metadata {

HandleOf<FactoriesField> Farm::GetFactoriesField()
{
    return CachedChild<FactoriesField>(m_factoriesField, &record->FactoriesField);
}

HandleOf<Clip> Farm::GetWorkClip()
{
    // Each clip has a handle of its own; sharing one would mix up the three work looks.
    return CachedChild<Clip>(m_workClip, &record->WorkClip);
}

HandleOf<Clip> Farm::GetWorkPauseClip()
{
    return CachedChild<Clip>(m_workPauseClip, &record->WorkPauseClip);
}

HandleOf<Clip> Farm::GetIdleClip()
{
    return CachedChild<Clip>(m_idleClip, &record->IdleClip);
}

HandleOf<FactoriesField> ImprovedFarm::GetFactoriesField()
{
    return CachedChild<FactoriesField>(m_factoriesField, &record->FactoriesField);
}

HandleOf<View3D> ImprovedFarm::GetCross()
{
    return CachedChild<View3D>(m_cross, &record->Cross);
}

} // namespace Game::Metadata
