#include "framework/main/GlobalTables.h"

#include "framework/anim/CGlobalTextContainer.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "framework/main/TypedWords.h"
#include "framework/media/Resources.h"
#include "framework/render/EaseCurves.h"
#include "hud/GoalTextTable.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"

namespace {

struct GlobalTableStep {
    const char* name;
    void (*init)();
    void (*release)();
};

void Nothing() {}

void ClearEaseCurves()
{
    for (TweenCurve& curve : EaseCurves) {
        curve.Clear();
    }
}

void ClearGameHandle()
{
    gGameHandle = Handle();
}

void ClearLevelMetadataPath()
{
    MetadataNative::LevelMetadataPath = String();
}

void ClearTypedWords()
{
    TypedWords::words.Clear();
}

void ClearGlobalTexts()
{
    if (CGlobalTextContainer* texts = CGlobalTextContainer::Instance()) {
        texts->Clear();
    }
}

void ClearTypedText()
{
    TypedWords::text = String();
}

// The order the rest of the game relies on: the object table comes after
// every global before it, and the lower-cased names need the table.
const GlobalTableStep kSteps[] = {
    {"easing curves", Nothing, ClearEaseCurves},
    {"goal texts", Nothing, GoalTextTable::Clear},
    {"terrain kinds", Nothing, Nothing},
    {"metadata root", MetadataNative::Metadata::Create, MetadataNative::Metadata::Destroy},
    {"global texts", Nothing, ClearGlobalTexts},
    {"controller handle", ClearGameHandle, ClearGameHandle},
    {"level metadata path", ClearLevelMetadataPath, ClearLevelMetadataPath},
    {"typed words", ClearTypedWords, ClearTypedWords},
    {"typed text", ClearTypedText, ClearTypedText},
    {"resource caches", Nothing, Resources::Clear},
    {"state blocks", Nothing, Nothing},
    {"blend presets", Nothing, Nothing},
    {"identity matrices", Nothing, Nothing},
    {"object table", InitObjectTable, Nothing},
    {"metadata element names", MetadataNative::InitMetadataFieldKindNames,
     MetadataNative::ClearMetadataFieldKindNames},
};

} // namespace

void InitGlobalTables()
{
    for (const GlobalTableStep& step : kSteps) {
        step.init();
    }
}

void ReleaseGlobalTables()
{
    for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) {
        step->release();
    }
}

std::vector<std::string> GlobalTableSteps()
{
    std::vector<std::string> names;
    for (const GlobalTableStep& step : kSteps) {
        names.emplace_back(step.name);
    }
    return names;
}
