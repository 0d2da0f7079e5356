/*
 * Draws a crossing from tables: the kind's variant picks a row of pictures and offsets, and the
 * stage picks a list of drawing steps. Init resolves the row once and rolls the random bobbing.
 * Update advances one clock shared by the three cells, and Draw walks the current list, handing
 * each picture to DrawCell. The fields stage and stageProgress are only read here.
 */
#include "buildings/Pontoon.h"

#include "descriptors/KindEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "metadata/Metadata.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Game {

namespace {

using PontoonRecord = MetadataNative::PontoonSettings;
using PontoonRecords = MetadataNative::OtherSettingsFields;

// One angle; variant k is row k - 1, variant -k its reversed form.
struct PontoonAngle {
    const char* angle;
    const char* folder;
    // Angles 120, 135 and 150 reuse the folders of 30, 45 and 60 with the pictures mirrored.
    bool mirrored;
    PontoonRecord PontoonRecords::*normal;
    PontoonRecord PontoonRecords::*reversed;
};

// The order is fixed by the variant numbers, so a row put in the middle would renumber the kinds
// after it. Variant -4 is row 3: the mirrored pontoon_30 pictures with the settings of 120_r.
constexpr PontoonAngle kPontoonAngles[] = {
    {"30", "pontoon_30", false, &PontoonRecords::PontoonSettings_30,
     &PontoonRecords::PontoonSettings_30_r},
    {"45", "pontoon_45", false, &PontoonRecords::PontoonSettings_45,
     &PontoonRecords::PontoonSettings_45_r},
    {"60", "pontoon_60", false, &PontoonRecords::PontoonSettings_60,
     &PontoonRecords::PontoonSettings_60_r},
    {"120", "pontoon_30", true, &PontoonRecords::PontoonSettings_120,
     &PontoonRecords::PontoonSettings_120_r},
    {"135", "pontoon_45", true, &PontoonRecords::PontoonSettings_135,
     &PontoonRecords::PontoonSettings_135_r},
    {"150", "pontoon_60", true, &PontoonRecords::PontoonSettings_150,
     &PontoonRecords::PontoonSettings_150_r},
};

// The pontoon goal.
constexpr int32_t kPontoonGoal = 63;
constexpr float kPontoonBobRate = 2.0f;
constexpr float kPontoonPhaseStep = Math::Pi / 3.0f;

ObjectEditor* PontoonStageKind(const String& name)
{
    return PontoonEditor::GetOrCreate(name);
}

constexpr StagedCrossing::Rules kPontoonRules = {"Objects\\Pontoon_", kPontoonGoal, "work_finish",
                                                 &PontoonStageKind};

// One picture of a draw sequence; cell 0 is a stop, which ends the glow pass.
struct PontoonDraw {
    int32_t cell;
    bool placeholder;
    // Drawn with stageProgress as its alpha.
    bool faded;
    // Left out of the glow pass.
    bool outOfGlow;
    // The bobbing pair; 0 takes the cell's own.
    int32_t pair;
};

// The count says how many steps are used; the longest list fills all six, so a longer one needs a
// larger array.
struct PontoonDrawSequence {
    int32_t count;
    PontoonDraw steps[6];
};

constexpr PontoonDraw kPontoonStop = {0, false, false, false, 0};

constexpr PontoonDraw PontoonPlaceholder(int32_t cell, bool faded = false, bool outOfGlow = false)
{
    return {cell, true, faded, outOfGlow, 0};
}

// A pair is given only in the finished lists, where cell 1 bobs with pair 3 and cell 3 with pair
// 1.
constexpr PontoonDraw PontoonCell(int32_t cell, bool faded = false, int32_t pair = 0)
{
    return {cell, false, faded, false, pair};
}

// By cells built; the cell under way fades in.
constexpr PontoonDrawSequence kNormalPontoonDraws[] = {
    {4,
     {PontoonPlaceholder(2, true, true), PontoonPlaceholder(1), kPontoonStop,
      PontoonCell(1, true)}},
    {5,
     {PontoonPlaceholder(3, true, true), PontoonPlaceholder(2), kPontoonStop, PontoonCell(2, true),
      PontoonCell(1)}},
    {5,
     {PontoonPlaceholder(3), kPontoonStop, PontoonCell(3, true), PontoonCell(2), PontoonCell(1)}},
    {3, {PontoonCell(3, false, 1), PontoonCell(2, false, 2), PontoonCell(1, false, 3)}},
};

// Cells go in rising order here, so later cells cover earlier ones; the normal lists run the other
// way. With one cell built, the glow pass draws placeholder 2 and ends at the first stop, while
// the ordinary pass goes on to placeholder 3, cell 1 and cell 2. The finished list has no stop, so
// the glow pass draws all three cells.
constexpr PontoonDrawSequence kReversedPontoonDraws[] = {
    {5,
     {PontoonPlaceholder(1), kPontoonStop, PontoonPlaceholder(2, true), kPontoonStop,
      PontoonCell(1, true)}},
    {6,
     {PontoonPlaceholder(2), kPontoonStop, PontoonPlaceholder(3, true), kPontoonStop,
      PontoonCell(1), PontoonCell(2, true)}},
    {5,
     {PontoonPlaceholder(3), kPontoonStop, PontoonCell(1), PontoonCell(2), PontoonCell(3, true)}},
    {3, {PontoonCell(1, false, 3), PontoonCell(2, false, 2), PontoonCell(3, false, 1)}},
};

const PontoonAngle* PontoonAngleOf(int32_t variant)
{
    // The sign is dropped, so 2 and -2 share row 1. Variant 0 gives -1 and 7 gives 6, both outside
    // the table; callers take a null row to mean no such variant.
    return VariantRow(kPontoonAngles, std::abs(variant) - 1);
}

} // namespace

Pontoon::Pontoon(ObjectEditor* type)
{
    Init(type);
}

bool Pontoon::HasVariant(int32_t variant)
{
    return PontoonAngleOf(variant) != nullptr;
}

void Pontoon::Init(ObjectEditor* type)
{
    typeDescriptor = type;
    reversed = false;
    // The pictures and settings are set in this branch alone, and UpdateBounds, CellOffset and
    // DrawCell follow them without a test, so those need a kind with a valid variant.
    if (const PontoonAngle* angle = type != nullptr ? PontoonAngleOf(type->Variant) : nullptr) {
        reversed = type->Variant < 0;
        cellImage = NewCrossingPicture("pontoon", angle->folder, "cell", angle->mirrored);
        placeholderImage = NewCrossingPicture(
            "pontoon", angle->folder, reversed ? "cell_reversed" : "cell_broken", angle->mirrored);
        // A reference, so that the wrapper gets the address of the shared record and not of a
        // local copy.
        PontoonRecords& records = MetadataNative::Metadata::Instance()->Objects.OtherSettings;
        settings = New<Metadata::PontoonSettings>(
            &(records.*(reversed ? angle->reversed : angle->normal)));
        angleName = String(angle->angle) + String(reversed ? "_r" : "");
    }
    // A random start keeps several pontoons from bobbing in step.
    bobClock = Random::Float(0.0f, Math::Pi);
    float phase = 0.0f;
    for (Bob& bob : bobs) {
        // Each phase builds on the one before, so neighbouring cells differ by at most a sixth of
        // a turn and move almost together: steps of 0.5, -0.2 and 0.9 give phases 0.5, 0.3 and
        // 1.2.
        phase += Random::Float(-kPontoonPhaseStep, kPontoonPhaseStep);
        bob.phase = phase;
        bob.amplitude = Random::Float(1.0f, 1.5f);
    }
    InitStages(kPontoonRules, &gGame->objectsInfo.Pontoon, "pontoon info");
}

FloatPoint Pontoon::CellOffset(int32_t cell) const
{
    const PontoonRecord& record = *settings->record;
    // Any cell other than 1 or 2 gets the third offset.
    const IntPoint& offset =
        cell == 1 ? record.FirstOffset : (cell == 2 ? record.SecondOffset : record.ThirdOffset);
    return {static_cast<float>(offset.x), static_cast<float>(offset.y)};
}

void Pontoon::Update(float dt)
{
    StagedCrossing::Update(dt);
    // At 2 radians a second one full bob takes about 3.1 seconds.
    bobClock += kPontoonBobRate * dt;
}

void Pontoon::UpdateBounds()
{
    const FloatRect& frame = cellImage->sprite->bounds;
    // The limits start at opposite extremes, so the first cell sets all four. With offsets 0, 40
    // and 80 and a picture 50 wide at x 5, left is 5, right is 135 and the width 130. Bobbing is
    // left out, so the frame stays still while the cells move.
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = std::numeric_limits<float>::lowest();
    float bottom = right;
    for (int32_t cell = 1; cell <= kStages; ++cell) {
        const FloatPoint offset = CellOffset(cell);
        left = std::min(left, offset.x + frame.x);
        top = std::min(top, offset.y + frame.y);
        right = std::max(right, offset.x + frame.x + frame.width);
        bottom = std::max(bottom, offset.y + frame.y + frame.height);
    }
    const FloatPoint placed = PlacedPosition();
    x = placed.x + left;
    y = placed.y + top;
    w = right - left;
    h = bottom - top;
}

void Pontoon::Draw(Renderer* renderer)
{
    // A blend state set on the renderer marks the glow pass.
    const bool glowPass = renderer->GetBlendState() != nullptr;
    // The stage counts the cells built and indexes the list directly, so it must stay within 0 to
    // 3.
    const PontoonDrawSequence& sequence =
        (reversed ? kReversedPontoonDraws : kNormalPontoonDraws)[stage];
    for (int32_t i = 0; i < sequence.count; ++i) {
        const PontoonDraw& step = sequence.steps[i];
        // In the ordinary pass a stop draws nothing and the loop goes on.
        if (step.cell == 0 && glowPass) {
            return;
        }
        if (step.cell != 0 && !(glowPass && step.outOfGlow)) {
            DrawCell(renderer, step.cell, step.placeholder, step.faded,
                     step.pair != 0 ? step.pair : step.cell);
        }
    }
}

void Pontoon::DrawCell(Renderer* renderer, int32_t cell, bool placeholder, bool faded,
                       int32_t pair) const
{
    // Pairs count from 1, the array from 0; Draw has already replaced a 0 by the cell's number.
    const Bob& bob = bobs[pair - 1];
    const FloatPoint placed = PlacedPosition();
    const FloatPoint offset = CellOffset(cell);
    // Only the height moves, by at most the amplitude of 1 to 1.5 points either way.
    const FloatPoint at = {placed.x + offset.x,
                           placed.y + offset.y + Math::Sin(bobClock + bob.phase) * bob.amplitude};
    Animation& picture = placeholder ? *placeholderImage : *cellImage;
    picture.Draw(renderer, at, faded ? Color::White.WithAlpha(stageProgress) : Color::White);
}

} // namespace Game
