/*
 * Finds or registers the text placement descriptor under a name.
 */
#include "descriptors/FontEditor.h"

#include "descriptors/GetOrCreate.h"

namespace Game {

FontEditor* FontEditor::GetOrCreate(const String& name)
{
    return ::Game::GetOrCreate<FontEditor>(name);
}

} // namespace Game
