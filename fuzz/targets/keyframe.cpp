#include "fuzz/support/FuzzTarget.h"

#include "framework/anim/KeyframeAnimation.h"

#include <array>
#include <cmath>

namespace {

// The comic's media, so that nodes naming them load real pictures and fonts
// (a small picture stands in for the font's texture, which would otherwise
// take most of each run to decode), and a 4 x 4 picture beside the inputs.
void PrepareMedia()
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    for (const char* name : {"data/fonts/caption.fxml", "data/images/comics/intro_1.png",
                             "data/images/comics/intro_2.png"}) {
        fuzz::CopyGameFile(name);
    }
    fuzz::CopyGameFile("data/images/units/settler/settler_00.png", "data/fonts/caption.png");
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = 4;
    tga[14] = 4;
    tga[16] = 32;
    tga[17] = 0x28;
    tga += std::string(4 * 4 * 4, '\x7f');
    fuzz::WriteFile("dot.tga", tga);
}

} // namespace

// A keyframe animation and its play tracks, with an included animation and
// its play tracks: parts main.anm2, main.apl, sub.anm2, sub.apl, other.anm2.
// Loaded, started and drawn as a comic screen does, on each play track.
KELVORS_FUZZ_TARGET(keyframe)
{
    fuzz::StartGraphics();
    PrepareMedia();
    static const std::array<const char*, 5> kNames = {"main.anm2", "main.apl", "sub.anm2",
                                                      "sub.apl", "other.anm2"};
    const auto parts = fuzz::Parts(data, size, kNames.size());
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (i < parts.size()) {
            fuzz::WriteFile(kNames[i], parts[i]);
        } else {
            fuzz::RemoveFile(kNames[i]);
        }
    }
    KeyframeAnimation animation(String("main.anm2"));
    const float end = std::isfinite(animation.duration) ? animation.duration : 0.0f;
    fuzz::DrawFrame([&](Renderer& renderer) {
        for (int track : {-1, 0, 1}) {
            for (float time : {end / 3, end + 1.0f}) {
                animation.Draw(renderer, time, FloatPoint{512, 384}, track);
            }
        }
    });
}
