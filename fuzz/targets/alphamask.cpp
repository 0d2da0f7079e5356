#include "fuzz/support/FuzzTarget.h"

#include "framework/render/Image.h"

#include <filesystem>

// A picture's hit mask (mask/pic.alpha beside a 64 x 128 picture): every
// pixel and a border around the picture hit-tested.
KELVORS_FUZZ_TARGET(alphamask)
{
    fuzz::StartGraphics();
    [[maybe_unused]] static const bool prepared = [] {
        fuzz::CopyGameFile("data/images/units/settler/settler_00.png");
        std::filesystem::create_directories("mask");
        std::filesystem::copy_file("data/images/units/settler/settler_00.png", "mask/pic.png",
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    fuzz::WriteFile("mask/pic.alpha", std::string_view(reinterpret_cast<const char*>(data), size));
    Image image;
    image.LoadFromFile(String("mask/pic.png"));
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            image.MaskBit(x, y);
        }
    }
}
