// xmlbin-encode IN OUT: an XML text document saved in the binary XmlBin form.
// An attribute name may end in a type as xmlbin-dump prints it (count:u16="7";
// types text, u16, i32, f32, i16, u8); any other attribute is text. IN is
// read as UTF-8 unless it starts with a UTF-16 signature, so that the text
// xmlbin-dump prints encodes back to the same document.
#include <charconv>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/XMLParser.h"
#include "framework/data/XmlBinWriter.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

// Bad input, with what was wrong.
struct EncodeError {
    // Names the attribute or line at fault but not the input file, which RunXmlBinEncode puts in
    // front when it prints the message.
    std::string what;
};

// The position in the table is the enum value, so the order of the names must match XmlBinType.
// The match is exact, and an unknown name gives nullopt, which lets the caller keep the colon as
// part of the attribute's name.
std::optional<XmlBinType> TypeNamed(std::string_view name)
{
    static constexpr std::string_view kTypes[] = {"text", "u16", "i32", "f32", "i16", "u8"};
    for (size_t type = 0; type < std::size(kTypes); ++type) {
        if (name == kTypes[type]) {
            return static_cast<XmlBinType>(type);
        }
    }
    return std::nullopt;
}

// Units from 0x80 up become '?', which no number contains, so Number rejects such a value and can
// still quote it in its message.
std::string Ascii(const WString& text)
{
    std::string out;
    for (int32_t i = 0; i < text.Length(); ++i) {
        out += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
    }
    return out;
}

// The whole text as a number of type T, or an EncodeError.
template <class T> T Number(const WString& text, const std::string& attribute)
{
    const std::string digits = Ascii(text);
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use and reports success for what came
    // before, so "7x" is caught only by the comparison of end. A leading space or plus sign is
    // refused as well.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw EncodeError{"attribute " + attribute + ": \"" + digits + "\" is not a number"};
    }
    return value;
}

void WriteTyped(XmlBinWriter& writer, const String& name, XmlBinType type, const WString& value,
                const std::string& attribute)
{
    if (type == XmlBinText) {
        writer.WriteAttribute(name, value);
    } else if (type == XmlBinF32) {
        writer.WriteFloat(name, Number<float>(value, attribute));
    } else {
        // Parsed wider than any integer type of the format, so that a value such as 3000000000
        // gets as far as the range check below.
        const int64_t number = Number<int64_t>(value, attribute);
        // The cast turns 3000000000 into -1294967296, which differs and is refused. Only the
        // 32-bit range is checked here: 70000 for a u16 passes and goes to WriteInteger together
        // with its type.
        if (number != static_cast<int32_t>(number)) {
            throw ProgramError("XmlBin integer attribute outside its type");
        }
        writer.WriteInteger(name, type, static_cast<int32_t>(number));
    }
}

void WriteAttribute(XmlBinWriter& writer, const XmlBinTextAttribute& attribute)
{
    const std::string written = attribute.name.Chars();
    // The last colon counts, so "a:b:u16" is the name "a:b" with type u16, while "a:b" has no
    // known type after its colon and stays a text attribute under its full name.
    const size_t colon = written.rfind(':');
    const std::optional<XmlBinType> type =
        colon == std::string::npos ? std::nullopt : TypeNamed(written.substr(colon + 1));
    const String name = type ? String(written.substr(0, colon).c_str()) : attribute.name;
    // A ProgramError does not say which attribute it concerns, so it is rethrown with the name as
    // written. An EncodeError from Number already has it and passes through.
    try {
        WriteTyped(writer, name, type.value_or(XmlBinText), attribute.value, written);
    } catch (const ProgramError& error) {
        throw EncodeError{"attribute " + written + ": " + error.what()};
    }
}

// Feeds the parser's nodes to the writer in document order, each element's attributes right after
// its start. Text is refused, and a node of any other type, such as a declaration, adds nothing to
// the output.
void Encode(XMLParser& parser, XmlBinWriter& writer)
{
    XmlBinTextNode node;
    int32_t open = 0;
    while (parser.Parse(node)) {
        if (node.type == XmlBinTextNode::Start) {
            writer.StartElement(WStringToString(node.name));
            ++open;
            for (const XmlBinTextAttribute& attribute : node.attributeList) {
                WriteAttribute(writer, attribute);
            }
        } else if (node.type == XmlBinTextNode::End) {
            writer.EndElement();
            --open;
        } else if (node.type == XmlBinTextNode::Text) {
            throw EncodeError{"line " + std::to_string(parser.Line()) +
                              ": the binary form holds no text content"};
        }
    }
    // Parse returns false both at the end and on an error. The error is looked at first, so that
    // broken markup is reported with its line and not as an element left open.
    if (parser.HasError()) {
        throw EncodeError{"line " + std::to_string(parser.Line()) + ": " +
                          parser.ErrorMessage().Chars()};
    }
    if (open > 0) {
        throw EncodeError{"the document ends inside an element"};
    }
}

bool HasUtf16Signature(const std::vector<char>& bytes)
{
    // The size test comes first because an empty or one-byte file has no second byte to look at.
    // Both byte orders count.
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                 (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

} // namespace

int RunXmlBinEncode(const CommandContext& context)
{
    const std::string& in = context.args[0];
    const std::string& out = context.args[1];
    const std::optional<std::vector<char>> bytes = ReadFileBytes(in);
    if (!bytes) {
        context.err << "xmlbin-encode: cannot read " << in << '\n';
        return 1;
    }
    FileStream stream(bytes->data(), static_cast<int32_t>(bytes->size()));
    XMLParser parser;
    // The encoding is chosen before the parser is attached to the stream. With a UTF-16 signature
    // it is not set here.
    if (!HasUtf16Signature(*bytes)) {
        parser.SetEncoding(XmlDecoder::Utf8);
    }
    parser.Attach(stream);
    XmlBinWriter writer(String(out.c_str()));
    try {
        Encode(parser, writer);
    } catch (const EncodeError& error) {
        context.err << "xmlbin-encode: " << in << ": " << error.what << '\n';
        return 1;
    } catch (const ProgramError& error) {
        context.err << "xmlbin-encode: " << in << ": " << error.what() << '\n';
        return 1;
    }
    // Reached only once the whole document was encoded, since both handlers above return first.
    if (!writer.SaveToPath(String(out.c_str()))) {
        context.err << "xmlbin-encode: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}

} // namespace datatool
