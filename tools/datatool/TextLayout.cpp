// text-layout FONT WRAP JUSTIFY TEXT: TEXT laid out in the font file as the
// game lays out its captions and labels (a negative WRAP keeps one line).
#include <charconv>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/text/TextConvert.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/WString.h"
#include "framework/media/Font.h"
#include "framework/media/Resources.h"
#include "framework/render/FormattedText.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

bool ParseInt(const std::string& text, int32_t& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

bool ParseFlag(const std::string& text, bool& value)
{
    if (text == "0" || text == "1") {
        value = text == "1";
        return true;
    }
    return false;
}

void PrintLayout(const Game::FormattedText& layout, const WString& text, std::ostream& out)
{
    out << "width " << layout.width << " height " << layout.height << '\n';
    for (int32_t i = 0; i < layout.glyphs.Count(); ++i) {
        const Game::Glyph& glyph = layout.glyphs.At(i);
        out << i << ' ' << static_cast<int32_t>(text[i]) << ' ' << glyph.x << ' ' << glyph.y << ' '
            << glyph.w << ' ' << glyph.h << '\n';
    }
}

} // namespace

int RunTextLayout(const CommandContext& context)
{
    const std::string& file = context.args[0];
    int32_t wrap = 0;
    bool justify = false;
    if (!ParseInt(context.args[1], wrap)) {
        context.err << "text-layout: WRAP must be a whole number, not " << context.args[1] << '\n';
        return 2;
    }
    if (!ParseFlag(context.args[2], justify)) {
        context.err << "text-layout: JUSTIFY must be 0 or 1, not " << context.args[2] << '\n';
        return 2;
    }
    // An absolute path goes to the engine's file search unchanged.
    const std::string path = std::filesystem::absolute(file).string();
    if (!std::filesystem::is_regular_file(path)) {
        context.err << "text-layout: cannot read " << file << '\n';
        return 1;
    }
    // The font's texture goes to the image cache, which is emptied on the way out.
    struct CacheScope {
        ~CacheScope() { Resources::Clear(); }
    } caches;
    ResourceRef<Font> font(new Font());
    font->Load(String(path.c_str()));
    if (font->lineHeight <= 0) {
        context.err << "text-layout: " << file << " holds no symbols\n";
        return 1;
    }
    // A glyph a character: text is laid out one 16-bit unit at a time.
    const std::u16string units = NarrowToWide(context.args[3].c_str());
    const WString text(units.c_str(), static_cast<int32_t>(units.size()));
    const Game::FormattedText layout(text, font, wrap, justify);
    PrintLayout(layout, text, context.out);
    return 0;
}

} // namespace datatool
