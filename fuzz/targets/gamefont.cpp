#include "fuzz/support/FuzzTarget.h"

#include "framework/media/Font.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"

namespace {

// Lays a text out on one line and wrapped (ragged and justified) and draws it.
void UseGameFont(const std::string& path)
{
    ResourceRef<Font> font(new Font());
    font->Load(String(path.c_str()));
    const WString text(u"Eve sat by the river, and 12 ships (ÄÖ) went by; the end.");
    fuzz::DrawFrame([&](Renderer& renderer) {
        for (int32_t wrap : {-1, 0, 40, 200}) {
            for (bool justify : {false, true}) {
                const Handle laid = Game::NewFormattedText(text, font, wrap, justify);
                renderer.DrawFormattedText(laid, FloatPoint{10, 10}, Color{255, 255, 255, 255});
            }
        }
    });
}

} // namespace

// A game font description (.font, XML text or binary XmlBin) and a .fhc table,
// in that order; each loaded and used for text.
KELVORS_FUZZ_TARGET(gamefont)
{
    fuzz::StartGraphics();
    const auto parts = fuzz::Parts(data, size, 2);
    fuzz::WriteFile("gfont/f.font", parts[0]);
    UseGameFont("gfont/f.font");
    if (parts.size() > 1) {
        fuzz::WriteFile("gfont/g.fhc", parts[1]);
        UseGameFont("gfont/g.fhc");
    }
}
