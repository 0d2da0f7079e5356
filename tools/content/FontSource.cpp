/*
 * Turns a font script into a checked FontSource. LoadFontSource hands the commands to ReadCommand
 * one by one and checks that the whole is complete only after the last, so they may come in any
 * order. Character codes add up over several `chars` commands, while a repeated format, face,
 * style or state replaces the earlier one. The code after a check relies on Command::Fail not
 * returning, since it goes on to use the value just tested.
 */
#include "tools/content/FontSource.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace content {

namespace {

// Searched both ways, by name in ReadFormat and by value in FontExtension, so a new format needs
// its entry here for either to work.
const std::array<std::pair<const char*, FontFormat>, 4> kFormats = {{
    {"font", FontFormat::Font},
    {"fxml", FontFormat::Fxml},
    {"fh", FontFormat::Fh},
    {"fhc", FontFormat::Fhc},
}};

// A decimal code, or a hexadecimal one after "0x".
int ParseCode(const std::string& text, const Command& command)
{
    bool hex = text.rfind("0x", 0) == 0;
    std::string digits = hex ? text.substr(2) : text;
    int code = -1;
    auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // from_chars stops at the first character that is no digit, so the test of `end` refuses
    // `12a`. A bare `0x` leaves no digits, and a minus sign parses but fails the range test.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        code < 0 || code > 0xFFFF)
        command.Fail("not a character code from 0 to 0xffff: '" + text + "'");
    return code;
}

// `chars 32-126 0x401 0x410-0x44f`: single codes and inclusive ranges.
void AddCodes(std::vector<int>& codes, const Command& command)
{
    for (const std::string& word : command.args) {
        // The search starts at 1, so a leading minus stays in the number and ParseCode refuses it.
        // `32-126` splits into 32 and 126 and adds 95 codes.
        size_t dash = word.find('-', 1);
        int first = ParseCode(word.substr(0, dash), command);
        int last = dash == std::string::npos ? first : ParseCode(word.substr(dash + 1), command);
        if (last < first)
            command.Fail("empty range '" + word + "'");
        for (int code = first; code <= last; ++code)
            codes.push_back(code);
    }
}

// Starts from the defaults of GlyphStyle, not from the font's `style`, so a state must repeat the
// options it shares with the normal look.
GlyphStyle GlyphStyleOf(const Command& command)
{
    GlyphStyle style;
    style.fill = ColorOption(command, "fill", style.fill);
    if (command.Has("shade"))
        style.shade = ColorOption(command, "shade", {});
    if (command.Has("line"))
        style.line = ColorOption(command, "line", {});
    if (command.Has("shadow"))
        style.shadow = ColorOption(command, "shadow", {});
    // The fraction is cut off before the check: 8.9 passes as 8, and 0.5 fails as 0.
    style.width = static_cast<int>(command.Option("width", style.width));
    if (style.width < 1 || style.width > 8)
        command.Fail("outline width runs from 1 to 8");
    if (command.Has("offset")) {
        std::vector<double> offset = ParseNumberList(command.Text("offset", ""));
        // Here the check comes before the cut: 8.5 fails, and -1.5 becomes -1.
        if (offset.size() != 2 || std::abs(offset[0]) > 8 || std::abs(offset[1]) > 8)
            command.Fail("offset=X,Y with each from -8 to 8");
        style.shadowX = static_cast<int>(offset[0]);
        style.shadowY = static_cast<int>(offset[1]);
    }
    return style;
}

void ReadFormat(FontSource& source, const Command& command)
{
    std::string name = command.args.empty() ? "" : command.args[0];
    auto found = std::find_if(kFormats.begin(), kFormats.end(),
                              [&](const auto& entry) { return name == entry.first; });
    if (found == kFormats.end())
        command.Fail("format is one of font, fxml, fh, fhc");
    source.format = found->second;
}

void ReadState(FontSource& source, const Command& command)
{
    std::string name = command.args.empty() ? "" : command.args[0];
    if (std::find(kFontStates.begin(), kFontStates.end(), name) == kFontStates.end())
        command.Fail("state is one of disabled, selected, pressed");
    source.states[name] = GlyphStyleOf(command);
}

void ReadCommand(FontSource& source, const Command& command)
{
    if (command.name == "format") {
        ReadFormat(source, command);
    } else if (command.name == "face") {
        if (command.args.empty())
            command.Fail("face needs a font name and a pixel size");
        source.face = command.args[0];
        source.size = static_cast<int>(command.Number(1));
        if (source.size < 6 || source.size > 128)
            command.Fail("pixel size runs from 6 to 128");
    } else if (command.name == "chars") {
        AddCodes(source.codes, command);
    } else if (command.name == "style") {
        source.style = GlyphStyleOf(command);
    } else if (command.name == "state") {
        ReadState(source, command);
    } else {
        command.Fail("unknown command '" + command.name + "'");
    }
}

} // namespace

std::vector<GlyphStyle> FontSource::Styles() const
{
    // The normal look has index 0 and, with all states present, kFontStates[i] has index i + 1;
    // the texture writers pick styles by these indices.
    std::vector<GlyphStyle> styles{style};
    for (const std::string& name : kFontStates)
        if (states.count(name))
            styles.push_back(states.at(name));
    return styles;
}

FontSource LoadFontSource(const std::string& path, const Variables& variables)
{
    FontSource source;
    for (const Command& command : ReadScript(path, variables))
        ReadCommand(source, command);
    if (source.face.empty() || source.codes.empty())
        throw std::runtime_error(path + ": a font source needs a face and chars");
    // ReadState admits only names from kFontStates and the map holds each once, so equal sizes
    // mean that none is missing.
    if (!source.states.empty() && source.states.size() != kFontStates.size())
        throw std::runtime_error(path + ": give all three states or none");
    // unique drops only neighbouring repeats, hence the sort first: 65, 66, 65 becomes 65, 65, 66
    // and then 65, 66.
    std::sort(source.codes.begin(), source.codes.end());
    source.codes.erase(std::unique(source.codes.begin(), source.codes.end()), source.codes.end());
    return source;
}

std::string FontExtension(FontFormat format)
{
    for (const auto& [name, value] : kFormats)
        if (value == format)
            return std::string(".") + name;
    throw std::logic_error("unknown font format");
}

} // namespace content
