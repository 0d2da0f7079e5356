#include "fuzz/support/FuzzTarget.h"

#include "engine/fonts/Fonts.h"
#include "engine/graphics/BlendState.h"

namespace {

void UseEngineFont(const char* name)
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
    // Small pictures stand in for the fonts' textures: what is drawn is never
    // looked at, and decoding the real ones would take most of each run.
    [[maybe_unused]] static const bool prepared = [] {
        for (const char* name :
             {"efont/caption.png", "efont/caption_disabled.png", "efont/caption_selected.png",
              "efont/caption_pressed.png", "efont/h.png"}) {
            fuzz::CopyGameFile("data/images/units/settler/settler_00.png", name);
        }
        return true;
    }();
    const auto parts = fuzz::Parts(data, size, 2);
    fuzz::WriteFile("efont/e.fxml", parts[0]);
    UseEngineFont("efont/e");
    if (parts.size() > 1) {
        fuzz::WriteFile("efont/h.fh", parts[1]);
        UseEngineFont("efont/h");
    }
}
