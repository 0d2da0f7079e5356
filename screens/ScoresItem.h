#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/WString.h"

#include <cstdint>

class XmlBinReader;

namespace Game {

// One row of the scores file.
class ScoresItem : public __BaseClass__ {
public:
    int32_t score = 0;
    WString name = WString(u"Empty");
};

// The scores file of the user data folder.
constexpr const char* kScoresFile = "scores.xml";
// Rows past this many (both lists together) are passed over: every row read
// becomes objects of the scores page, which the object table must hold.
constexpr int32_t kMostScoresRows = 4096;

// Appends every "player" element of the document to the list chosen by the
// last "normal" or "relax" element before it (normal before any). The file
// is the player's own: a score that is not a whole number reads as 0, with a
// log line; damage ends the reading with the rows before it kept, logged, and
// nothing in it ends the game.
void ReadScores(XmlBinReader& reader, Array<Handle>& normal, Array<Handle>& relax);

} // namespace Game
