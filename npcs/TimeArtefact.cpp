/*
 * Handles a map object that druids dig away in exchange for time on the level's clock. Init picks
 * the picture and text from a table by variant, DoAction orders the dig, and its callbacks raise
 * fade from 0 to 1 while Draw shows the picture at the remaining share. The finish hands the gain
 * to the time panel and floats a text above the object. In the relax mode Init shuts off
 * interaction and Draw shows nothing.
 */
#include "npcs/TimeArtefact.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Math.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "hud/GoalsPanel.h"
#include "hud/TimePanel.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

struct ArtefactLook {
    int32_t variant;
    const char* picture;
    const char* key;
};

constexpr ArtefactLook kArtefactLooks[] = {
    {0, "data\\images\\objects\\questitems\\flowers_red", "magic flowers info"},
    {1, "data\\images\\objects\\questitems\\flowers_blue", "magic flowers info"},
    {2, "data\\images\\objects\\questitems\\flowers_pink", "magic flowers info"},
    {10, "data\\images\\objects\\questitems\\magic_cristal_0", "magic cristal info"},
    {11, "data\\images\\objects\\questitems\\magic_cristal_1", "magic cristal info"},
    {12, "data\\images\\objects\\questitems\\magic_cristal_2", "magic cristal info"},
};

// Searched by value, not by index, because the variants jump from 2 to 10. Variant 11 finds the
// magic_cristal_1 row, and variant 3 gives null. The result points into the constant table, so
// nobody has to free it.
const ArtefactLook* ArtefactLookOf(int32_t variant)
{
    for (const ArtefactLook& look : kArtefactLooks) {
        if (look.variant == variant) {
            return &look;
        }
    }
    return nullptr;
}

// The relax mode has no clock to give time back to.
bool Relaxed()
{
    return Level::SelectedMode() == Player::Relax;
}

} // namespace

bool TimeArtefact::HasVariant(int32_t variant)
{
    return ArtefactLookOf(variant) != nullptr;
}

TimeArtefact::TimeArtefact(const ObjectEditor* type)
{
    Init(type);
}

TimeArtefact::~TimeArtefact()
{
    image.Release();
}

void TimeArtefact::Init(const ObjectEditor* type)
{
    usesDruids = true;
    // With no type or an unlisted variant, textKey is not set here and image stays empty.
    // UpdateBounds and Draw both test the image for that case.
    if (const ArtefactLook* look = type != nullptr ? ArtefactLookOf(type->Variant) : nullptr) {
        textKey = String(look->key);
        image = NewAnimation(look->picture);
    }
    fade = 0.0f;
    actionInfo = &gGame->objectsInfo.TimeArtefact;
    if (Relaxed()) {
        acceptsTouch = hoverHighlight = selectable = false;
    }
}

void TimeArtefact::UpdateBounds()
{
    if (image) {
        FitToSprite(PlacedPosition(), image.Get());
    }
}

void TimeArtefact::Draw(Renderer* renderer)
{
    if (Relaxed() || !image) {
        return;
    }
    image->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(AlphaFactor(1.0f - fade)));
}

void TimeArtefact::DoAction()
{
    WorkStep dig;
    dig.action = String("dig");
    dig.duration = actionInfo->TimeCost;
    dig.onStart = Delegate(ownIndex, &TimeArtefact::OnDigStarted);
    dig.onProgress = Delegate(ownIndex, &TimeArtefact::OnDigProgress);
    dig.onFinish = Delegate(ownIndex, &TimeArtefact::OnDigFinished);
    OrderStandardJob(*this, *actionInfo, dig);
}

void TimeArtefact::OnDigStarted(Handle)
{
    acceptsTouch = hoverHighlight = selectable = false;
}

void TimeArtefact::OnDigProgress(Handle task)
{
    workProgress = fade = StepFraction(task);
}

void TimeArtefact::OnDigFinished(Handle)
{
    workProgress = -1.0f;
    fade = 1.0f;
    TimePanel& clock = *GoalsPanel::OfCurrentLevel().timePanel;
    // A time limit of 600 gives a pending gain of 0.05 * 600 = 30. The number in the floating text
    // comes from the row's TimeUpdate, cut to a whole number, so changing kTimeReturn does not
    // change what the player reads.
    clock.pendingGain = kTimeReturn * clock.timeLimit;
    clock.gainMarker = 0.0f;
    const int32_t shown = static_cast<int32_t>(actionInfo->TimeUpdate);
    const Handle text =
        NewTimeFloatText(WString(String("-") + String::FromInt(shown)), Color::White);
    // Centred across the object's bounds and level with their top edge.
    ObjectAs<FloatText>(text)->Show({Math::Round(x + w / 2.0f), Math::Round(y)});
}

} // namespace Game
