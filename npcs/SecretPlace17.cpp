/*
 * Gives the hidden places of a level their common picture, sparkle and goal handling. A derived
 * class calls SetUp once and then answers Usable and Alpha, which Update and Draw ask for on each
 * call. Its work callbacks end in Explored, which counts the goal step and drops the link. The
 * sparkle runs only while the place can be chosen, so it marks what is open for work.
 */
#include "npcs/SecretPlace17.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"

namespace Game {

SecretPlace17::~SecretPlace17()
{
    sparkles.Release();
    image.Release();
}

void SecretPlace17::SetUp(ObjectInfo& row, const char* key, const char* picture,
                          const char* sparkleName, int32_t goal)
{
    actionInfo = &row;
    textKey = String(key);
    // Picture and sparkle are made together or not at all, so Draw needs to test only the picture
    // before it uses both. The goal is bound in either case.
    if (picture != nullptr) {
        image = NewAnimation(picture);
        sparkles = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\bear_food_sparks.pyro"),
                               GameObjectEditor::GetOrCreate(String(sparkleName)), false,
                               WString(String(sparkleName))));
        // Several places on one level do not sparkle in step.
        sparkles->Update(Random::Float(0.0f, 1.0f));
    }
    goalLink = LevelGoal(goal);
    goalBound = true;
}

void SecretPlace17::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    if (sparkles) {
        GameScreen::Add(gGame->currentScreen, sparkles);
    }
}

void SecretPlace17::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    if (sparkles) {
        GameScreen::Remove(gGame->currentScreen, sparkles);
    }
}

void SecretPlace17::Update(float dt)
{
    // Progress is -1 when no work is under way and above 0 during it, so a place being worked, at
    // 0.3 for instance, is not offered to others and its sparkle stops.
    selectable = Usable() && workProgress <= 0.0f && GoalOpenForWork(goalLink);
    if (sparkles) {
        sparkles->anchor = {x + w / 2.0f, y + h / 2.0f};
        if (selectable) {
            sparkles->Start(0.0f);
        } else {
            sparkles->Stop();
        }
    }
    MapObject::Update(dt);
}

void SecretPlace17::UpdateBounds()
{
    if (image) {
        FitToSprite(PlacedPosition(), image.Get());
    }
}

void SecretPlace17::Draw(Renderer* renderer)
{
    if (!image) {
        return;
    }
    image->UpdateFrame();
    image->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(AlphaFactor(Alpha())));
    sparkles->DrawParticles(renderer);
}

void SecretPlace17::Explored()
{
    workProgress = -1.0f;
    // The step is counted through the link, so the link may be released only afterwards.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

} // namespace Game
