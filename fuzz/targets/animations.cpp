#include "fuzz/support/FuzzTarget.h"

#include "framework/core/ProgramError.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "framework/render/SpriteAnimationReader.h"

namespace {

// Frame images anim/walk_00.png to walk_05.png with their hit masks.
void PrepareImages()
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    for (int i = 0; i <= 5; ++i) {
        const std::string from = "data/images/units/settler/settler_0" + std::to_string(i);
        const std::string to = "anim/walk_0" + std::to_string(i);
        for (const char* extension : {".png", ".alpha"}) {
            fuzz::CopyGameFile(from + extension, to + extension);
        }
    }
}

void Walk(Renderer& renderer, SpriteAnimation& animation)
{
    const Color white{255, 255, 255, 255};
    for (int32_t frame = -1; frame <= animation.FrameCount() && frame < 16; ++frame) {
        animation.Draw(renderer, frame, FloatPoint{100, 100}, frame % 2 == 0, false, white);
        animation.DrawTransformed(renderer, frame, FloatRect{10, 10, 50, 80}, true, frame % 3 == 0,
                                  0.5f, FloatPoint{0.5f, 1.0f}, white);
        if (frame >= 0) {
            animation.HitTest(frame, FloatPoint{20, 40});
        }
    }
}

} // namespace

// A sprite-animation description (anim/walk.xml) and the list that names the
// description files (data/animations.xml), in that order: every animation of
// the description read, drawn and hit-tested, then the list loaded as at start.
KELVORS_FUZZ_TARGET(animations)
{
    fuzz::StartGraphics();
    PrepareImages();
    const auto parts = fuzz::Parts(data, size, 2);
    fuzz::WriteFile("anim/walk.xml", parts[0]);
    fuzz::WriteFile("data/animations.xml", parts.size() > 1 ? parts[1] : std::string_view());
    AnimationXmlReader reader;
    reader.Load(String("anim/walk.xml"), false);
    fuzz::DrawFrame([&](Renderer& renderer) {
        try {
            while (reader.Read()) {
                if (reader.IsStartOf(reader.animation)) {
                    reader.PushScope();
                    EngineRef<SpriteAnimation> animation =
                        SpriteAnimation::Create(reader, String("anim/walk"));
                    reader.PopScope();
                    Walk(renderer, *animation.Get());
                }
            }
        } catch (const ProgramError&) {
            // The game's loader stops the file here and keeps what came before.
        }
    });
    LoadSpriteAnimations();
    Resources::Clear();
}
