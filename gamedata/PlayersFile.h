#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"

#include <filesystem>
#include <string>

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

// What the run knows of the profile file; the controller keeps it.
struct PlayersFileState {
    // Set once the file has been read: a start that ends before never
    // writes over it.
    bool read = false;
    // Why the file did not read whole; empty when it did or there was none.
    std::string damage;
    // The damaged file could not be opened at all: no profile came from it.
    bool unopened = false;
    // The damaged file could not be kept aside: nothing of this run writes
    // over it, so nothing it holds is lost.
    bool held = false;
    // This run's profiles stand in kUnsavedPlayersFile.
    bool keptUnsaved = false;
    // The player has been told that the profiles could not be saved.
    bool told = false;
    // The profiles as the file holds them, as far as the run knows, in the
    // form a save writes: a save that fails with nothing changed loses
    // nothing.
    std::string stored;
};

// The profile file: players.xml of the user data folder, resolved as the
// file layer resolves names (without regard to case), so that reading,
// keeping aside and saving all reach the same file.
std::filesystem::path PlayersFilePath();

// Reads the profile file into players (appended) and returns the current
// profile (null for none); a missing file gives none. A file that did not
// read whole (damage, another kind of document, more profiles than the
// object table has room for) is copied aside first, so that the next save
// cannot wipe the profiles it holds, and one that cannot be opened at all (a
// folder, a file too large, no permission) is moved aside. state, when
// given, says what was found and kept.
Handle LoadPlayersFile(Array<Handle>& players, PlayersFileState* state = nullptr);
// Writes the profiles whole to the file, replacing the old one only once the
// new one is complete; false, logged, when it cannot be written.
bool SavePlayersFile(const Array<Handle>& players, const Handle& current,
                     const std::filesystem::path& file = PlayersFilePath());

enum class PlayersSave { Saved, Unchanged, KeptUnsaved, Lost };
// Saves the profiles to the profile file, unless the run holds it. When
// that fails, a document unchanged since the file held it is lost nowhere
// (Unchanged); any other goes to kUnsavedPlayersFile, made a new copy
// beside the earlier ones the first time in the run.
PlayersSave SavePlayersOrKeepThem(const Array<Handle>& players, const Handle& current,
                                  PlayersFileState& state);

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
