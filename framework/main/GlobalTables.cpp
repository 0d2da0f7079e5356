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
    {Nothing, ClearEaseCurves},                                            // easing curves
    {Nothing, GoalTextTable::Clear},                                       // goal texts
    {Nothing, Nothing},                                                    // terrain kinds
    {MetadataNative::Metadata::Create, MetadataNative::Metadata::Destroy}, // metadata root
    {Nothing, ClearGlobalTexts},                                           // global texts
    {ClearGameHandle, ClearGameHandle},                                    // controller handle
    {ClearLevelMetadataPath, ClearLevelMetadataPath},                      // level metadata path
    {ClearTypedWords, ClearTypedWords},                                    // typed words
    {ClearTypedText, ClearTypedText},                                      // typed text
    {Nothing, Resources::Clear},                                           // resource caches
    {Nothing, Nothing},                                                    // state blocks
    {Nothing, Nothing},                                                    // blend presets
    {Nothing, Nothing},                                                    // identity matrices
    {InitObjectTable, Nothing},                                            // object table
    {MetadataNative::InitMetadataFieldKindNames,
     MetadataNative::ClearMetadataFieldKindNames}, // metadata element names
};

} // namespace

void InitGlobalTables(const std::function<void()>& afterStep)
{
    for (const GlobalTableStep& step : kSteps) {
        step.init();
        if (afterStep) {
            afterStep();
        }
    }
}

void ReleaseGlobalTables(const std::function<void()>& afterStep)
{
    for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) {
        step->release();
        if (afterStep) {
            afterStep();
        }
    }
}
