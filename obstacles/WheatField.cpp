/*
 * A field that turns from corrupted to healthy under a druid's cast. A single value, healedLevel,
 * links the parts: the cast's progress callback raises it from 0 to 1, Draw uses it to weigh the
 * two pictures, and Update uses it to stop making the field selectable. The field starts
 * unselectable and Update opens it once its goal allows work. When the cast finishes, the goal is
 * advanced and its link released.
 */
#include "obstacles/WheatField.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <iterator>

namespace Game {

namespace {

// Indexed by the descriptor's variant; HasVariant takes its range from this array, so adding a
// picture here extends the valid variants.
constexpr const char* kCorruptedFields[] = {
    "data\\images\\wheatFields\\corrupted_field_0",
    "data\\images\\wheatFields\\corrupted_field_1",
    "data\\images\\wheatFields\\corrupted_field_2",
};

} // namespace

WheatField::WheatField(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

WheatField::~WheatField()
{
    healedImage.Release();
    corruptedImage.Release();
}

bool WheatField::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < static_cast<int32_t>(std::size(kCorruptedFields));
}

void WheatField::Init(ObjectEditor* type)
{
    usesDruids = true;
    // An out-of-range variant leaves corruptedImage empty, which Draw checks for; the index would
    // otherwise run past the array.
    if (HasVariant(type->Variant)) {
        corruptedImage = NewAnimation(kCorruptedFields[type->Variant]);
    }
    healedImage = NewAnimation("data\\images\\wheatFields\\field");
    healedLevel = 0.0f;
    textKey = String("corrupted wheat field");
    actionInfo = &gGame->objectsInfo.WheatField;
    goalLink = LevelGoal(kRestoreWheatFieldGoal);
    goalBound = true;
    selectable = false;
}

void WheatField::Update(float dt)
{
    // The exact zero test holds until the first progress above 0; from then on this line no longer
    // turns selectable back on.
    if (healedLevel == 0.0f && GoalOpenForWork(goalLink)) {
        selectable = true;
    }
    MapObject::Update(dt);
}

void WheatField::UpdateBounds()
{
    // Bounds come from the healed picture because that one is loaded for every variant.
    FitToSprite(PlacedPosition(), healedImage.Get());
}

void WheatField::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    if (corruptedImage) {
        // The two weights add up to 1 before AlphaFactor: at healedLevel 0.25 the corrupted
        // picture gets 0.75 and the healed one 0.25.
        corruptedImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(1.0f - healedLevel)));
    }
    healedImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(healedLevel)));
}

void WheatField::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    cast.workBonus = false;
    cast.onStart = Delegate(ownIndex, &MapObject::OnPlainWorkStarted);
    cast.onProgress = Delegate(ownIndex, &WheatField::OnHealProgress);
    cast.onFinish = Delegate(ownIndex, &WheatField::OnHealed);
    OrderStandardJob(*this, *actionInfo, cast);
}

void WheatField::OnHealProgress(Handle step)
{
    healedLevel = workProgress = StepFraction(step);
}

void WheatField::OnHealed(Handle)
{
    // Back to -1, the value for no running job; healedLevel is set to exactly 1 whatever the last
    // progress report was.
    workProgress = -1.0f;
    healedLevel = 1.0f;
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

} // namespace Game
