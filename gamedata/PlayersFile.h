#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"

class XmlBinReader;
class XmlBinWriter;

namespace Game {

class PlayerStats;

// The profile file in the user data folder; one that could not be read whole
// is kept beside it under kDamagedPlayersFile before anything writes over it.
// Earlier copies move on to kDamagedPlayersFile + ".1", ".2", ...; the oldest
// of kKeptPlayersFiles goes.
constexpr const char* kPlayersFile = "players.xml";
constexpr const char* kDamagedPlayersFile = "players.xml.bad";
constexpr int32_t kKeptPlayersFiles = 5;

// Reads the profile file of the user data folder into players (appended) and
// returns the current profile (null for none); a missing file gives none. A
// file that did not read whole (damage, another kind of document, more
// profiles than the object table has room for) is copied aside first, so that
// the next save cannot wipe the profiles it holds; keptAside then says so.
Handle LoadPlayersFile(Array<Handle>& players, bool* keptAside = nullptr);
// Writes the profile file whole, replacing the old one only once the new
// one is complete; false, logged, when it cannot be written.
bool SavePlayersFile(const Array<Handle>& players, const Handle& current);

// Appends one profile per named "Player" element of the document to players
// and returns the current one (null for none). Damaged values are logged and
// passed over; the reading stops, logged, once the profiles have taken half
// the object table, which the rest of the game needs.
Handle ReadPlayers(XmlBinReader& reader, Array<Handle>& players);
// Merges the attributes of the stats element just started into the record.
void ReadPlayerStats(PlayerStats& stats, XmlBinReader& reader);
// The whole document of the profiles.
void WritePlayers(XmlBinWriter& writer, const Array<Handle>& players, const Handle& current);

} // namespace Game
