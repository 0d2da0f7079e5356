#include "fuzz/support/FuzzTarget.h"

#include "framework/render/Image.h"

// A picture's hit mask (mask/pic.alpha beside a 64 x 128 picture): every
// pixel and a border around the picture hit-tested.
KELVORS_FUZZ_TARGET(alphamask)
{
    fuzz::StartGraphics();
    [[maybe_unused]] static const bool prepared =
        fuzz::CopyGameFile("data/images/units/settler/settler_00.png", "mask/pic.png");
    fuzz::WriteFile("mask/pic.alpha", std::string_view(reinterpret_cast<const char*>(data), size));
    Image image;
    image.LoadFromFile(String("mask/pic.png"));
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            image.MaskBit(x, y);
        }
    }
}
