#pragma once

// The level check: every level of a game folder's level table against what a
// newcomer needs of it, each level loaded headless as the game loads it.

#include <iosfwd>
#include <string>

namespace levelplay {

// Writes one line per problem, "LEVEL problem": a level file missing, a goal
// of the level's row that no object of the level can advance, a chest key for
// a goal the row lacks, a text key the translation lacks, an interactive
// object (its touch area, picture, work spots, or a ship where it docks)
// under a control of the HUD at 1366 or 1024 points wide, a ground fire patch
// listed after what burns in its group, an object placed burning that cannot
// burn, a cost row that sets units to work for no time, stone or silver that
// one wrong purchase leaves short of the goals, a walk map that is
// another level's, a briefing that does not fit its page, a talk clip whose
// file is missing, an ending or mini game of a name the game does not know;
// given a replay folder (else empty), also a three-star time whose margin
// over the level's replay is outside its band. 0 when it finds none, 1 when
// it finds any, 2 when the game cannot start in the folder.
int CheckLevels(const std::string& gameFolder, const std::string& replayFolder, std::ostream& out,
                std::ostream& err);

} // namespace levelplay
