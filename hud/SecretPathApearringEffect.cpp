/*
 * Creates the spark particles and passes them, with the path and the chime, to StartByValue, so
 * constructing the effect already starts the flight; the first argument is ignored.
 */
#include "hud/SecretPathApearringEffect.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/media/Resources.h"

namespace Game {

SecretPathApearringEffect::SecretPathApearringEffect(Handle, Handle secretPath)
{
    const Handle sparks = NewParticlesObject(
        String("data\\particles\\secret_path_sparks.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\SecretPath\\Particles")), true);
    StartByValue(Handle(), Handle(), sparks, secretPath,
                 ResourceRef<SoundSample>(Resources::GetSound(String("task_completed"))));
}

} // namespace Game
