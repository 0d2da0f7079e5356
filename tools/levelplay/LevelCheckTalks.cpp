// Talks that belong to one level: a character's clip that two levels play
// tells one of them about another place. A clip's words are free text, so
// only the clip's name is compared, not what it mentions.

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "npcs/NPC.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/LevelChecks.h"

#include <exception>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace levelplay {

namespace {

using TalkUse = std::map<std::string, std::set<int32_t>>;

// The clip each character opens the level's talks with; later talks follow
// from play (a brew, a return), which a loaded level does not show.
void NoteLevelTalks(int32_t number, TalkUse& use)
{
    try {
        const Game::Level& level = LoadLevel(number);
        for (const Handle& handle : level.objects) {
            if (const auto* talker = Game::ObjectAs<Game::NPC>(handle)) {
                for (const WString& clip : talker->speechClips) {
                    use[WStringToString(clip).Chars()].insert(number);
                }
            }
        }
    } catch (const std::exception&) {
        // The level's own check reports a level that does not load.
    }
}

} // namespace

int CheckSharedTalks(std::ostream& out)
{
    TalkUse use;
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        NoteLevelTalks(number, use);
    }
    int found = 0;
    for (const auto& [clip, levels] : use) {
        const int32_t first = *levels.begin();
        for (const int32_t number : levels) {
            if (number != first) {
                LevelProblems problems(number, out);
                problems.Report("talk clip " + clip + " is level " + std::to_string(first) +
                                "'s as well");
                found += problems.count();
            }
        }
    }
    return found;
}

} // namespace levelplay
