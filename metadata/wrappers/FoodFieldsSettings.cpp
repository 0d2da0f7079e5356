/*
 * Hands out rubbish animations by index, cached in m_trash.
 */
#include "metadata/wrappers/FoodFieldsSettings.h"

namespace Game::Metadata {

HandleOf<::Game::Animation> FoodFieldsSettings::GetTrash(int32_t i)
{
    return CachedItem(m_trash, record->Trash, i);
}

} // namespace Game::Metadata
