/*
 * Fills a screen with sixteen particle effects that share one type and differ in placement. The
 * type and placements are fetched or created by name, so a second call with another screen uses
 * the same descriptors.
 */
#include "screens/Sunshine.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/EditParticlesObject.h"
#include "flow/GameScreen.h"
#include "framework/render/Random.h"
#include "objects/GameObject.h"

namespace Game {

void AddSunshineEffects(GameScreen& screen, int32_t layer)
{
    constexpr int32_t kSunshineCount = 16;
    auto* type =
        EditParticlesObjectEditor::GetOrCreate(String("Objects\\Particles\\Edit\\sunshine2"));
    type->ImagePath = String("sunshine2");
    for (int32_t i = 0; i < kSunshineCount; ++i) {
        GameObjectEditor* place = GameObjectEditor::GetOrCreate(
            String("Objects\\MainMenu\\sunshine_") + String::FromInt(i, 0));
        const Handle effect = NewEditParticlesObject(type, place);
        auto* object = ObjectAs<GameObject>(effect);
        // Layer and head start are both set before the screen receives the effect.
        object->layer = layer;
        // Under way already, and out of step with the others.
        object->Update(Random::Float(2.0f, 3.0f));
        screen.AddObject(effect);
    }
}

} // namespace Game
