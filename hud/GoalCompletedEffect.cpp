/*
 * Sends sparkles from a source object to the goal item, on a path template picked by the source's
 * height, and plays a chime once the base class has handled the arrival.
 */
#include "hud/GoalCompletedEffect.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/media/Resources.h"
#include "objects/GameObject.h"

namespace Game {

GoalCompletedEffect::GoalCompletedEffect(Handle source, Handle goalItem)
{
    const Handle effect = NewParticlesObject(
        String("data\\particles\\goal_completed.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\GoalCompleted\\Particles")), true);
    const GameObject* from = ObjectAs<GameObject>(source);
    // Without a placed source the centre is 0, which picks the upper path.
    const float centreY = from != nullptr ? from->y + from->h * 0.5f - h : 0.0f;
    StartByValue(source, goalItem, effect, Template(TemplateFor(centreY)),
                 ResourceRef<SoundSample>(Resources::GetSound(String("task_completed"))));
}

int32_t GoalCompletedEffect::TemplateFor(float centreY)
{
    // The limits are exclusive: 255.9 is still the upper third, 256 the middle, 512 the lower.
    if (centreY < 256.0f) {
        return kUpperThirdPath;
    }
    return centreY < 512.0f ? kMiddleThirdPath : kLowerThirdPath;
}

void GoalCompletedEffect::OnArrived()
{
    SplineEffect::OnArrived();
    const ResourceRef<SoundSample> chime(Resources::GetSound(String("task_completed_up")));
    if (chime) {
        chime->Play(false);
    }
}

} // namespace Game
