#include "fuzz/support/FuzzTarget.h"

#include "engine/fonts/Fonts.h"
#include "engine/graphics/BlendState.h"

#include <filesystem>

namespace {

void UseFont(const char* name)
{
    CGraphFont* font = grLoadFont(name, nullptr, nullptr);
    const char16_t text[] = u"Eve sat by the river; 12 ships (ÄÖ) went by.";
    grGetTextWidth(font, text, int(std::size(text)) - 1);
    grGetFontHeight(font);
    fuzz::DrawFrame([&](Renderer&) {
        for (int state = 0; state <= 3; ++state) {
            grDrawText(BlendState(4, 4, 1, 0x65), font, 100, 100, 1.0f, 1.0f, text, 0xFFFFFFFF,
                       state, state - 1, 1 - state);
        }
    });
    grReleaseFont(font);
}

} // namespace

// An engine font table (.fxml) and a .fh table, in that order, each beside the
// demo fonts' textures: loaded, measured and drawn in every state.
KELVORS_FUZZ_TARGET(enginefont)
{
    fuzz::StartGraphics();
    [[maybe_unused]] static const bool prepared = [] {
        for (const char* state : {"", "_disabled", "_selected", "_pressed"}) {
            const std::string name = std::string("data/fonts/caption") + state + ".png";
            if (fuzz::CopyGameFile(name)) {
                std::filesystem::create_directories("efont");
                std::filesystem::copy_file(name, "efont/caption" + std::string(state) + ".png",
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        if (fuzz::CopyGameFile("data/fonts/button.png")) {
            std::filesystem::copy_file("data/fonts/button.png", "efont/h.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return true;
    }();
    const auto parts = fuzz::Parts(data, size, 2);
    fuzz::WriteFile("efont/e.fxml", parts[0]);
    UseFont("efont/e");
    if (parts.size() > 1) {
        fuzz::WriteFile("efont/h.fh", parts[1]);
        UseFont("efont/h");
    }
}
