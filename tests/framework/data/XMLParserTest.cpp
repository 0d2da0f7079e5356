#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/FileStream.h"
#include "framework/data/XMLParser.h"

namespace {

std::string Utf8(const WString& text)
{
    std::string out;
    for (int32_t i = 0; i < text.Length(); ++i) {
        const char16_t unit = text[i];
        out += unit < 0x80 ? std::string(1, static_cast<char>(unit))
                           : "\\u" + std::to_string(static_cast<int>(unit));
    }
    return out;
}

// Each node as "type path|name|declaration" with its attributes in order as
// " name=value"; then "error: message" when parsing stopped at an error.
std::vector<std::string> ParseAll(const std::string& bytes)
{
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    XMLParser parser;
    parser.Attach(stream);
    XmlBinTextNode node;
    std::vector<std::string> nodes;
    while (parser.Parse(node)) {
        std::string text = std::to_string(node.type) + " " + Utf8(node.path) + "|" +
                           Utf8(node.name) + "|" + Utf8(node.declaration);
        for (const XmlBinTextAttribute& attribute : node.attributeList) {
            text += std::string(" ") + attribute.name.Chars() + "=" + Utf8(attribute.value);
        }
        nodes.push_back(text);
    }
    if (parser.HasError()) {
        nodes.push_back(std::string("error: ") + parser.ErrorMessage().Chars());
    }
    return nodes;
}

using Nodes = std::vector<std::string>;

} // namespace

TEST(XMLParser, AttributesQuotedUnquotedAndBare)
{
    EXPECT_EQ(ParseAll("<a b=\"x y\" c=1 d></a>"), (Nodes{"1 |a| b=x y c=1 d=", "2 a|a|"}));
    EXPECT_EQ(ParseAll("<a b = \"1\" c=\"2\"/>"), (Nodes{"1 |a| b=1 c=2", "2 a|a|"}));
    // A quote does not end a value: what follows it without a blank joins it.
    EXPECT_EQ(ParseAll("<a b=\"1\"c=\"2\">")[0], "1 |a| b=1c2");
    // A repeated name is listed twice, both times with the last value.
    EXPECT_EQ(ParseAll("<a k=1 j k=2>")[0], "1 |a| k=2 j= k=2");
    // Names are the same when their 8-bit forms are: U+016B narrows to 'k'.
    EXPECT_EQ(ParseAll("\xEF\xBB\xBF<a k=\"1\" \xC5\xAB=\"2\">")[0], "1 |a| k=2 k=2");
    // Many attributes, then one that is not quoted: the tag is read again
    // unit by unit, its repeated name found among them.
    std::string tag = "<a";
    std::string start = "1 |a|";
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        tag += " n" + n + "=\"" + n + "\"";
        start += " n" + n + "=" + (i == 3 ? "x/" : n);
    }
    EXPECT_EQ(ParseAll(tag + " z=1 n3=\"x\"/>"), (Nodes{start + " z=1 n3=x", "2 a|a|"}));
}

TEST(XMLParser, ShortFormDeliversTheEndOnTheNextCall)
{
    EXPECT_EQ(ParseAll("<r><a/><b /></r>"),
              (Nodes{"1 |r|", "1 r|a|", "2 r/a|a|", "1 r|b|", "2 r/b|b|", "2 r|r|"}));
    EXPECT_EQ(ParseAll("<dir name=\"x/\">"), (Nodes{"1 |dir| name=x", "2 dir|dir|"}));
    // The slash comes off the last listing only: an earlier listing of the
    // same name keeps the value it was given.
    for (const char* tag : {"<a k=\"1\" k=\"2\"/>", "<a k=1 k=2/>"}) {
        EXPECT_EQ(ParseAll(tag), (Nodes{"1 |a| k=2/ k=2", "2 a|a|"})) << tag;
    }
}

// The end node of the short form is the end tag "</" name ">" read after
// the start: named by the name as written, with its entities decoded, and
// failing as that end tag would.
TEST(XMLParser, ShortFormEndsAsItsEndTagWouldRead)
{
    const struct {
        const char* xml;
        Nodes nodes;
    } cases[] = {
        {"<a&amp;b/>", {"1 |a&b|", "2 a&amp;b|a&b|"}},
        {"<r><x&amp;lt;/></r>", {"1 |r|", "1 r|x&lt;|", "2 r/x&amp;lt;|x&lt;|", "2 r|r|"}},
        {"<a\"x y\"/>", {"1 |ax y|", "2 ax y|ax y|"}},
        {"<a\"<\"/>", {"1 |a<|", "error: Unexpected '<'"}},
        {"<r><a/b/></r>", {"1 |r|", "1 r|a/b|", "error: End 'a/b' Doesn't Match Start 'b'"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAll(c.xml), c.nodes) << c.xml;
    }
}

TEST(XMLParser, TextRunsOfWhiteSpaceBecomeOneSpace)
{
    EXPECT_EQ(ParseAll("<p>  red   apple </p>"), (Nodes{"1 |p|", "3 p|red apple|", "2 p|p|"}));
    EXPECT_EQ(ParseAll("<p>say \"a  <b>\"</p>"), (Nodes{"1 |p|", "3 p|say \"a  <b>\"|", "2 p|p|"}));
}

TEST(XMLParser, CommentsDeclarationsAndDocumentTypes)
{
    EXPECT_EQ(ParseAll("<!-- note <x> -- --><a/>"), (Nodes{"1 |a|", "2 a|a|"}));
    EXPECT_EQ(ParseAll("<!--note--><a/>"),
              (Nodes{"1 |!--note--|", "1 !--note--|a|", "2 !--note--/a|a|"}));
    EXPECT_EQ(ParseAll("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
              (Nodes{"4 |xml| version=\"1.0\" encoding=\"utf-8\""}));
    EXPECT_EQ(ParseAll("<!DOCTYPE html PUBLIC><a></a>"),
              (Nodes{"1 |!DOCTYPE| html= PUBLIC=", "1 !DOCTYPE|a|", "2 !DOCTYPE/a|a|"}));
}

TEST(XMLParser, EntitiesAreDecodedOnce)
{
    EXPECT_EQ(ParseAll("<a v=\"&quot;&apos;&nbsp;&cr;\">&amp;lt; &bogus; 1&2</a>"),
              (Nodes{"1 |a| v=\"' \n", "3 a|&lt; & 1&2|", "2 a|a|"}));
    EXPECT_EQ(XMLParser::DecodeEntity(WString(u"&LT;&gt;&")), WString(u"&>&"));
}

TEST(XMLParser, ErrorsStopTheParse)
{
    const struct {
        const char* xml;
        const char* error;
    } cases[] = {
        {"<a></b>", "End 'b' Doesn't Match Start 'a'"},
        // A '/' in a name splits the path: the end matches the last part only.
        {"<abcd/efgh></abcd/efgh>", "End 'abcd/efgh' Doesn't Match Start 'efgh'"},
        {"<abcde/f></abcde/f>", "End 'abcde/f' Doesn't Match Start 'f'"},
        {"<r><abcdef/gh></gh><x></x></r>", "End 'r' Doesn't Match Start 'abcdef'"},
        {"</a>", "Unexpected End"},
        {"<a <b>", "Unexpected '<'"},
        {"x>", "Unexpected '>'"},
        {"<a>text", "Unexpected End of File"},
        {"<a", "Unexpected End of File"},
        {"<a\x01>", "Illegal Character"},
    };
    for (const auto& c : cases) {
        const Nodes nodes = ParseAll(c.xml);
        ASSERT_FALSE(nodes.empty()) << c.xml;
        EXPECT_EQ(nodes.back(), std::string("error: ") + c.error) << c.xml;
    }
    // Control characters inside quotes are ordinary; the input simply ends here.
    EXPECT_EQ(ParseAll("<a b=\"\x01\"/>\n"), (Nodes{"1 |a| b=\x01", "2 a|a|"}));
}

TEST(XMLParser, EncodingsFromTheSignatureOrSetByTheCaller)
{
    // Big-endian UTF-16 with its signature: <a>Ж</a>
    const std::string big("\xFE\xFF\0<\0a\0>\x04\x16\0<\0/\0a\0>", 18);
    EXPECT_EQ(ParseAll(big), (Nodes{"1 |a|", "3 a|\\u1046|", "2 a|a|"}));
    const std::string little("\xFF\xFE<\0a\0/\0>\0", 10);
    EXPECT_EQ(ParseAll(little), (Nodes{"1 |a|", "2 a|a|"}));
    EXPECT_EQ(ParseAll("\xEF\xBB\xBF<a>\xD0\x96</a>"), (Nodes{"1 |a|", "3 a|\\u1046|", "2 a|a|"}));
    EXPECT_EQ(ParseAll("\xEF\xBB\xBF<a>\xC0\x80</a>"),
              (Nodes{"1 |a|", "error: Illegal Character"}));
    EXPECT_EQ(ParseAll("<a>\xE9</a>"), (Nodes{"1 |a|", "3 a|\\u233|", "2 a|a|"}));

    const std::string bytes = "<a>\xD0\x96</a>";
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    XMLParser parser;
    parser.SetEncoding(XmlDecoder::Utf8);
    parser.Attach(stream);
    XmlBinTextNode node;
    ASSERT_TRUE(parser.Parse(node));
    ASSERT_TRUE(parser.Parse(node));
    EXPECT_EQ(node.name, WString(u"\u0416"));
}

TEST(XMLParser, InvalidUtf8Forms)
{
    for (const char* bad : {"\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xEF\xBF\xBE",
                            "\xFC\x80\x80\x80\x80\x80", "\xE2\x82", "\xC3("}) {
        const std::string bytes = std::string("\xEF\xBB\xBF<a>") + bad + "</a>";
        EXPECT_EQ(ParseAll(bytes).back(), "error: Illegal Character") << bad;
    }
    // A code point above U+FFFF keeps its low 16 bits.
    EXPECT_EQ(ParseAll("\xEF\xBB\xBF<a>\xF0\x9F\x98\x80</a>")[1], "3 a|\\u62976|");
}

TEST(XMLParser, Utf8UnitsAtEveryPlaceOfTheAsciiStepsAndAroundARunEnd)
{
    // ASCII is widened many bytes at a time within a run of 16384 units.
    std::vector<size_t> offsets;
    for (size_t i = 0; i < 40; ++i) {
        offsets.push_back(i);
        offsets.push_back(16360 + i);
    }
    for (const size_t before : offsets) {
        const std::string bytes = "\xEF\xBB\xBF<a>" + std::string(before, 'x') + "\xD0\x96" +
                                  std::string(40, 'y') + "</a>";
        const std::string text =
            "3 a|" + std::string(before, 'x') + "\\u1046" + std::string(40, 'y') + "|";
        EXPECT_EQ(ParseAll(bytes), (Nodes{"1 |a|", text, "2 a|a|"})) << before;
    }
}

TEST(XMLParser, CountsLines)
{
    const std::string bytes = "<a>\n<b/>\r\n</a>\n";
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    XMLParser parser;
    parser.Attach(stream);
    XmlBinTextNode node;
    while (parser.Parse(node)) {
    }
    EXPECT_FALSE(parser.HasError());
    EXPECT_EQ(parser.Line(), 4);
}
