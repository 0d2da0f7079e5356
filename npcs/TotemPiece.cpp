/*
 * Runs a map piece that a worker collects for a level goal. Init picks the picture and the sparkle
 * by variant and links the goal; Update then decides each frame whether the piece can be selected.
 * DoAction orders the job, whose callbacks write the shared fade and workProgress, and these in
 * turn steer Update and Draw. The finish advances the goal and lets go of it.
 */
#include "npcs/TotemPiece.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

TotemPiece::TotemPiece(const ObjectEditor* type)
{
    Init(type);
}

TotemPiece::~TotemPiece()
{
    sparkle.Release();
    image.Release();
}

void TotemPiece::Init(const ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.TotemPiece;
    textKey = String("totem piece");
    // Variant 1 loads the picture totem_piece_1. Outside 0 to 2 both handles stay empty, which is
    // why Draw and the sparkle code test them first.
    if (HasVariant(type->Variant)) {
        const String look = String::FromInt(type->Variant);
        image = NewAnimation(String("data\\images\\objects\\questitems\\totem_piece_") + look);
        sparkle = HandleOf<ParticlesObject>(NewParticlesObject(
            String("data\\particles\\treasure_spark.pyro"),
            GameObjectEditor::GetOrCreate(String("Objects\\QuestItems\\TotemPieces\\") + look +
                                          String("\\dust_yellow")),
            false));
    }
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    fade = 0.0f;
    outlineIndex = 0;
    RefreshLevelWalkGrid();
}

void TotemPiece::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    if (sparkle) {
        GameScreen::Add(screen, sparkle);
    }
}

void TotemPiece::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    if (sparkle) {
        GameScreen::Remove(screen, sparkle);
    }
}

void TotemPiece::Update(float dt)
{
    // A finished piece has workProgress back at -1, so it is fade, left at 1, that keeps it from
    // being selected again.
    selectable = fade == 0.0f && workProgress <= 0.0f && GoalOpenForWork(goalLink);
    if (sparkle) {
        sparkle->anchor = {x + w / 2.0f, y + h / 2.0f};
        // Stricter than selectable: at a workProgress of exactly 0 the piece may still be selected
        // but no longer sparkles.
        if (selectable && workProgress < 0.0f) {
            sparkle->Start(0.0f);
        } else {
            sparkle->Stop();
        }
    }
    MapObject::Update(dt);
}

void TotemPiece::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void TotemPiece::Draw(Renderer* renderer)
{
    if (image) {
        image->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(AlphaFactor(1.0f - fade)));
    }
    if (sparkle) {
        sparkle->DrawParticles(renderer);
    }
}

void TotemPiece::DoAction()
{
    WorkStep pick;
    pick.action = String("action");
    pick.duration = actionInfo->TimeCost;
    pick.onProgress = Delegate(ownIndex, &TotemPiece::OnWorkProgress);
    pick.onFinish = Delegate(ownIndex, &TotemPiece::OnWorkFinished);
    // A level must be current here, since its main building is the target.
    pick.carryTo = Level::Current()->mainBuilding;
    pick.idleBeforeCarry = true;
    OrderStandardJob(*this, *actionInfo, pick);
}

void TotemPiece::OnWorkProgress(Handle task)
{
    workProgress = fade = StepFraction(task);
}

void TotemPiece::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    fade = 1.0f;
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink = Handle();
    // The area changes before the refresh, so that the walk grid is rebuilt from the new one.
    outlineIndex = kPickedArea;
    RefreshLevelWalkGrid();
}

} // namespace Game
