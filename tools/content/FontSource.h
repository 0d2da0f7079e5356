#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/Paint.h"
#include "tools/content/Script.h"

namespace content {

// How the glyphs of one style look: a fill (a vertical gradient from `fill`
// at the line top to `shade` at the baseline when shaded), an optional
// outline `width` pixels wide, and an optional drop shadow of the silhouette.
struct GlyphStyle {
    Rgba fill{1, 1, 1, 1};
    std::optional<Rgba> shade, line, shadow;
    int width = 1;
    int shadowX = 1, shadowY = 1;

    int Outline() const { return line ? width : 0; }
};

// The font formats the engine and the game read.
enum class FontFormat { Font, Fxml, Fh, Fhc };

// The button-caption states a font may carry besides its normal look.
inline const std::vector<std::string> kFontStates = {"disabled", "selected", "pressed"};

// A font source: which free font to render at which pixel size, which
// character codes, how the glyphs look, and the format to write.
struct FontSource {
    FontFormat format = FontFormat::Font;
    std::string face;
    int size = 0;
    std::vector<int> codes; // sorted, without repeats
    GlyphStyle style;
    std::map<std::string, GlyphStyle> states; // none, or one per kFontStates entry

    // The normal style first, then the states in kFontStates order.
    std::vector<GlyphStyle> Styles() const;
};

FontSource LoadFontSource(const std::string& path, const Variables& variables);

// The output extension of a format, with its dot.
std::string FontExtension(FontFormat format);

} // namespace content
