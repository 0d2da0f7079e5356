/*
 * Reads a table of points by action key from a settings sheet and books awards from it. Load
 * replaces the table but leaves both totals alone; AddExperience looks keys up in it, so nothing
 * is awarded before a Load has filled it.
 */
#include "hud/ExpirienceManager.h"

#include "engine/config/Log.h"
#include "flow/Game.h"
#include "framework/data/OdsReader.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "objects/GameObject.h"

namespace Game {

void ExpirienceManager::Load(const Map<String, OdsTable>& sheets)
{
    points.Clear();
    const int32_t at = sheets.IndexOfKey(String("expirience"));
    if (at < 0) {
        return;
    }
    const OdsTable& sheet = sheets.EntryAt(at).value;
    for (int32_t k = 0; k < sheet.RowCount(); ++k) {
        // Spaces around a key in the sheet are dropped here, while AddExperience takes its key as
        // given.
        const String key = sheet.GetRowKey(k).Trim();
        const OdsRow& row = sheet.GetRow(k);
        if (key.IsEmpty()) {
            continue;
        }
        if (row.Count() == 0) {
            LogPrintf("Sheet \"expirience\" has no columns: \"%s\" is worth nothing", key.Chars());
            continue;
        }
        const int32_t value = OdsCellToInt(row.At(0), 0);
        const int32_t present = points.IndexOfKey(key);
        if (present >= 0) {
            LogPrintf("Sheet \"expirience\" names \"%s\" twice: the later row counts", key.Chars());
            // Overwrites instead of adding up: rows worth 5 and then 8 leave 8.
            points.EntryAt(present).value = value;
        } else {
            points.Insert(key, value);
        }
    }
}

void ExpirienceManager::AddExperience(const String& key)
{
    const int32_t at = points.IndexOfKey(key);
    if (at < 0) {
        return;
    }
    const int32_t award = points.EntryAt(at).value;
    if (const auto* player = ObjectAs<Player>(gGame->currentPlayer)) {
        player->GetCurrentStats()->Expirience += award;
    }
    levelTotal += award;
    runningTotal += award;
}

} // namespace Game
