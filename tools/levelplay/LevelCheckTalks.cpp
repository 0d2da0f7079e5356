// Talks that belong to one level and play: a character's clip that two
// levels play tells one of them about another place, and a clip that the file
// index lists but whose file is gone opens and closes at once. A clip's words
// are free text, so only the clip's name is compared, not what it mentions.

#include "engine/files/cFileManager.h"
#include "framework/core/String.h"
#include "npcs/NPCDialogDunmeli.h"
#include "tools/levelplay/LevelChecks.h"

#include <ostream>
#include <string>

namespace levelplay {

int CheckTalks(const CampaignUse& use, std::ostream& out)
{
    int found = 0;
    for (const auto& [clip, levels] : use.talks) {
        const String path = Game::NPCDialogDunmeli::ClipPath(String(clip.c_str()));
        const bool present = FileExists(path.Chars());
        const int32_t first = *levels.begin();
        for (const int32_t number : levels) {
            LevelProblems problems(number, out);
            if (!present) {
                problems.Report("talk clip " + clip + " is in the file index, but " + path.Chars() +
                                " is missing");
            }
            if (number != first) {
                problems.Report("talk clip " + clip + " is level " + std::to_string(first) +
                                "'s as well");
            }
            found += problems.count();
        }
    }
    return found;
}

} // namespace levelplay
