/*
 * Fades a pair of figures in and out as one character. Another object sets shown; Update moves
 * appearance towards it and works out from both whether the pair can be clicked. Draw applies the
 * appearance to the two figures through the renderer's tint.
 */
#include "npcs/Indian17.h"

#include "buildings/BuildingEvents.h"
#include "framework/render/Renderer.h"
#include "npcs/Druid1.h"
#include "npcs/Indian.h"
#include "objects/Animation.h"

#include <algorithm>
#include <cmath>

namespace Game {

Indian17::Indian17()
{
    Init();
}

Indian17::~Indian17()
{
    girl.Release();
}

void Indian17::Init()
{
    SetUpTalker("npc_indian_17");
    figure = NewIndianFigure("data\\images\\kelvor\\idle", false);
    girl = NewIndianFigure("data\\images\\NPCs\\indian_girl", true);
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    shown = false;
    appearance = 0.0f;
    selectable = acceptsTouch = questWanted = false;
}

void Indian17::Update(float dt)
{
    appearance = std::clamp(appearance + (shown ? dt : -dt), 0.0f, 1.0f);
    // Worked out afresh each frame, so setting these flags elsewhere does not last: the pair must
    // be fully faded in, not being worked on, and still have a goal.
    selectable = acceptsTouch =
        shown && appearance == 1.0f && workProgress <= 0.0f && !goalLink.IsNull();
    questWanted = true;
    NPC::Update(dt);
    AdvanceFigure(*girl, dt);
}

void Indian17::Draw(Renderer* renderer)
{
    const Color saved = renderer->tint;
    // The fraction is dropped: 0.5 gives 127.5, so 127. The old tint is put back below, or later
    // objects would fade too.
    renderer->tint.a = static_cast<uint8_t>(std::trunc(appearance * 255.0f));
    NPC::Draw(renderer);
    girl->Draw(renderer, PlacedPosition(), Color::White);
    renderer->tint = saved;
}

void Indian17::FinishTalk()
{
    Druid1::FinishSharedTalk(*this);
}

} // namespace Game
