#include "fuzz/support/FuzzTarget.h"

#include "engine/particles/ParticleKit.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/ParticleEffect.h"
#include "framework/media/ParticleLibrary.h"
#include "particlekit/include/PyroParticles.h"

namespace {

void PrepareKit()
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    grLoadParticleLibraryFile(PYRO_TEST_LIBRARY_PATH);
    static ParticleLibrary library(grGetParticleLibrary());
    ParticleLibrary::Instance = &library;
    for (const char* picture : {"puff.tga", "glint.tga"}) {
        fuzz::CopyGameFile(std::string("data/particles/") + picture, std::string("fx/") + picture);
    }
}

} // namespace

// A particle effect file and a picture it may name (fx/pic.tga), in that
// order, beside the demo effects' pictures: the effect made through the
// game's library, run for a few seconds and drawn.
KELVORS_FUZZ_TARGET(particles)
{
    fuzz::StartGraphics();
    PrepareKit();
    const auto parts = fuzz::Parts(data, size, 2);
    fuzz::WriteFile("fx/effect.pyro", parts[0]);
    fuzz::WriteFile("fx/pic.tga", parts.size() > 1 ? parts[1] : std::string_view());
    {
        ResourceRef<ParticleEffect> effect(new ParticleEffect(String("fx/effect.pyro")));
        for (float time : {0.1f, 0.5f, 2.0f}) {
            effect->Update(time, 1.0f);
            fuzz::DrawFrame([&](Renderer&) {
                if (effect->instance != nullptr) {
                    effect->instance->Render();
                }
            });
        }
    }
    ParticleLibrary::Instance->CollectUnused();
}
