/*
 * Wraps the plague rules on first request and keeps the wrapper.
 */
#include "metadata/wrappers/Plague.h"

namespace Game::Metadata {

HandleOf<PlagueRules> Plague::GetPlagueRules()
{
    return CachedChild<PlagueRules>(m_plagueRules, &record->PlagueRules);
}

} // namespace Game::Metadata
