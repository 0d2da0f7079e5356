// Talks that belong to one level: a character's clip that two levels play
// tells one of them about another place. A clip's words are free text, so
// only the clip's name is compared, not what it mentions.

#include "tools/levelplay/LevelChecks.h"

#include <ostream>
#include <string>

namespace levelplay {

int CheckSharedTalks(const CampaignUse& use, std::ostream& out)
{
    int found = 0;
    for (const auto& [clip, levels] : use.talks) {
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
