// xmlbin-dump FILE: a binary or text XmlBin document as the game's reader
// delivers it, printed as indented XML text with each attribute written
// name:type="value" (types text, u16, i32, f32, i16, u8).
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string ValueText(const XmlBinAttribute& attribute)
{
    if (attribute.type == XmlBinText) {
        return Escaped(Utf8(attribute.GetString()));
    }
    if (attribute.type == XmlBinF32) {
        char digits[32];
        return std::string(digits,
                           std::to_chars(digits, digits + sizeof digits, attribute.GetFloat()).ptr);
    }
    return std::to_string(attribute.intValue);
}

std::string StartTag(XmlBinReader& reader)
{
    static constexpr const char* kTypes[] = {"text", "u16", "i32", "f32", "i16", "u8"};
    std::string tag = std::string("<") + reader.GetName().Chars();
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        tag += std::string(" ") + attribute.GetName().Chars() + ":" + kTypes[attribute.type] +
               "=\"" + ValueText(attribute) + "\"";
    }
    return tag;
}

// Prints the nodes, an element without children in the short form.
void Dump(XmlBinReader& reader, std::ostream& out)
{
    std::string pendingStart; // a start tag waiting to see whether children follow
    auto flush = [&] {
        if (!pendingStart.empty()) {
            out << pendingStart << ">\n";
            pendingStart.clear();
        }
    };
    while (reader.Read()) {
        const std::string indent(2 * static_cast<size_t>(reader.depth < 0 ? 0 : reader.depth), ' ');
        if (reader.nodeType == XmlBinReader::Start) {
            flush();
            pendingStart = indent.substr(2) + StartTag(reader);
        } else if (reader.nodeType == XmlBinReader::End && !pendingStart.empty()) {
            out << pendingStart << "/>\n";
            pendingStart.clear();
        } else if (reader.nodeType == XmlBinReader::End) {
            out << indent << "</" << reader.GetName().Chars() << ">\n";
        } else {
            flush();
            const std::string text = Utf8(reader.text);
            out << indent
                << (reader.nodeType == XmlBinReader::Declaration ? "<?" + text + "?>"
                                                                 : Escaped(text))
                << '\n';
        }
    }
    flush();
}

} // namespace

int RunXmlBinDump(const CommandContext& context)
{
    const std::optional<std::vector<char>> bytes = ReadFileBytes(context.args[0]);
    if (!bytes) {
        context.err << "xmlbin-dump: cannot read " << context.args[0] << '\n';
        return 1;
    }
    FileStream stream(bytes->data(), static_cast<int32_t>(bytes->size()));
    XmlBinReader reader;
    reader.LoadFromStream(stream);
    try {
        Dump(reader, context.out);
    } catch (const ProgramError& error) {
        // A name id beyond the name table reads, but has no name to show.
        context.err << "xmlbin-dump: " << context.args[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace datatool
