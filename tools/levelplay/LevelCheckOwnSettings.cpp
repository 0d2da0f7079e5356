// A level file that leaves out its ending or its mini game takes the value of
// the level loaded before it: the level then ends as another one does (ships
// sent for that are not there to come), depending on the order of play.

#include "metadata/Metadata.h"
#include "tools/levelplay/LevelChecks.h"

namespace levelplay {

void CheckOwnSettings(int32_t number, LevelProblems& problems)
{
    using MetadataNative::EndingScenarioKind;
    using MetadataNative::MiniGameKind;
    // Values no file can hold, which only a file that names the field replaces.
    constexpr auto kNoEnding = static_cast<EndingScenarioKind>(-1);
    constexpr auto kNoMiniGame = static_cast<MiniGameKind>(-1);
    MetadataNative::Level settings;
    settings.EndingScenario = kNoEnding;
    settings.MiniGame = kNoMiniGame;
    MetadataNative::ReadMetadataFile(MetadataNative::LevelMetadataPathOf(number), settings);
    if (settings.EndingScenario == kNoEnding) {
        problems.Report("names no EndingScenario: it keeps the level before's");
    }
    if (settings.MiniGame == kNoMiniGame) {
        problems.Report("names no MiniGame: it keeps the level before's");
    }
}

} // namespace levelplay
