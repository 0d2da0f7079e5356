/*
 * Looks up translated strings, falling back to the key for missing rows.
 */
#include "gamedata/StringsInfo.h"

namespace Game {

WString StringsInfo::GetString(const String& key) const
{
    const int32_t row = Rows.IndexOfKey(key);
    return row >= 0 ? Rows.EntryAt(row).value.Text : WString(key);
}

} // namespace Game
