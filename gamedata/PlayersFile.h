#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"

class XmlBinReader;
class XmlBinWriter;

namespace Game {

class PlayerStats;

// The profile file in the user data folder; a damaged one is kept beside it
// under kDamagedPlayersFile before anything writes over it.
constexpr const char* kPlayersFile = "players.xml";
constexpr const char* kDamagedPlayersFile = "players.xml.bad";

// Reads the profile file of the user data folder into players (appended) and
// returns the current profile (null for none); a missing file gives none. A
// damaged file is copied to kDamagedPlayersFile first, so that the next save
// cannot wipe the profiles it holds beyond the damage.
Handle LoadPlayersFile(Array<Handle>& players);
// Writes the profile file whole, replacing the old one only once the new
// one is complete; false, logged, when it cannot be written.
bool SavePlayersFile(const Array<Handle>& players, const Handle& current);

// Appends one profile per named "Player" element of the document to players
// and returns the current one (null for none). Damaged values are logged and
// passed over.
Handle ReadPlayers(XmlBinReader& reader, Array<Handle>& players);
// Merges the attributes of the stats element just started into the record.
void ReadPlayerStats(PlayerStats& stats, XmlBinReader& reader);
// The whole document of the profiles.
void WritePlayers(XmlBinWriter& writer, const Array<Handle>& players, const Handle& current);

} // namespace Game
