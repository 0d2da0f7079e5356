/*
 * Picks a dry or a water look for the chest from its type's variant, and bobTime then carries that
 * choice. A negative bobTime is never advanced, while a value from zero up is counted on by Update
 * and moves the picture and its reflection together. Work on the chest uses the base class's job
 * and callbacks, and Earn adds the goal step that the base leaves out.
 */
#include "npcs/QuestChest.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

#include <cmath>

namespace Game {

QuestChest::QuestChest(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

QuestChest::~QuestChest()
{
    reflection.Release();
}

void QuestChest::Init(ObjectEditor* type)
{
    bobTime = -1.0f;
    if (type->Variant != 0) {
        image = NewAnimation("data\\images\\objects\\questitems\\chest_water");
        reflection = NewAnimation("data\\images\\objects\\questitems\\chest_water_reflection");
        bobTime = 0.0f;
    } else {
        image = NewAnimation("data\\images\\objects\\questitems\\chest");
    }
    actionInfo = &gGame->objectsInfo.QuestChest;
    textKey = String("quest chest info");
    goalLink = LevelGoal(kGoal);
    goalBound = true;
}

void QuestChest::Update(float dt)
{
    QuestItem::Update(dt);
    if (bobTime >= 0.0f) {
        bobTime += dt;
    }
}

FloatPoint QuestChest::BobbedPosition() const
{
    const FloatPoint at = PlacedPosition();
    // A water chest starts on its place, since the sine of 0 is 0, then swings 1.5 either way; at
    // a rate of 2 a full swing takes about 3.14 seconds.
    return {at.x, at.y + kBobAmplitude * std::sin(kBobRate * bobTime)};
}

void QuestChest::Draw(Renderer* renderer)
{
    image->Draw(renderer, BobbedPosition(), FadedWhite());
}

void QuestChest::DrawReflection(Renderer* renderer)
{
    if (reflection) {
        reflection->Draw(renderer, BobbedPosition(), FadedWhite());
    }
}

void QuestChest::Earn(Handle task)
{
    QuestItem::Earn(task);
    AdvanceOwnGoal();
}

} // namespace Game
