#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"

class XmlBinReader;
class XmlBinWriter;

namespace Game {

class PlayerStats;

// The profile file in the user data folder; one that could not be read whole
// is kept beside it under kDamagedPlayersFile before anything writes over it,
// and profiles that could not be written to it go to kUnsavedPlayersFile.
// Earlier copies move on to the name + ".1", ".2", ...; the oldest of
// kKeptPlayersFiles goes.
constexpr const char* kPlayersFile = "players.xml";
constexpr const char* kDamagedPlayersFile = "players.xml.bad";
constexpr const char* kUnsavedPlayersFile = "players.xml.unsaved";
constexpr int32_t kKeptPlayersFiles = 5;

// Reads the profile file of the user data folder into players (appended) and
// returns the current profile (null for none); a missing file gives none. A
// file that did not read whole (damage, another kind of document, more
// profiles than the object table has room for) is copied aside first, so that
// the next save cannot wipe the profiles it holds, and one that cannot be
// opened at all (a folder, a file too large) is moved aside; keptAside then
// says so.
Handle LoadPlayersFile(Array<Handle>& players, bool* keptAside = nullptr);
// Writes the profile file (or another of the user data folder) whole,
// replacing the old one only once the new one is complete; false, logged,
// when it cannot be written.
bool SavePlayersFile(const Array<Handle>& players, const Handle& current,
                     const char* file = kPlayersFile);

enum class PlayersSave { Saved, KeptUnsaved, Lost };
// Saves the profiles; when players.xml cannot be written (it became a folder,
// the disk is full) they go to kUnsavedPlayersFile instead, whose earlier
// copies first move one age on when newCopy (the first such save of a run).
PlayersSave SavePlayersOrKeepThem(const Array<Handle>& players, const Handle& current,
                                  bool newCopy);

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
