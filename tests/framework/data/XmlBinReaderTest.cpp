/*
 * Loads documents from memory and checks the nodes, names, ids, depths and attribute values the
 * reader gives. The comparisons run one document through its binary and its text form: BothForms
 * holds a reader for each, ReadAll and ReadObjects walk a reader, and Describe turns the current
 * node into a string. The remaining tests use small documents, some put together byte by byte, for
 * the name table, the name callbacks and the conversions of attributes.
 */
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestDocument.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"

using namespace xmlbintest;

namespace {

std::string EscapedText(const WString& text)
{
    std::string out;
    for (int32_t i = 0; i < text.Length(); ++i) {
        const char16_t unit = text[i];
        out += unit < 0x80 ? std::string(1, static_cast<char>(unit))
                           : "\\u" + std::to_string(static_cast<int>(unit));
    }
    return out;
}

// Loads the bytes from memory; the bytes must outlive the reader's use.
void LoadBytes(XmlBinReader& reader, const std::string& bytes)
{
    // The stream is gone when this returns, while the nodes are read later; that is why the bytes
    // have to stay.
    FileStream stream(bytes.data(), static_cast<int32_t>(bytes.size()));
    reader.LoadFromStream(stream);
}

// The document of the comparisons: every type the writer makes, nesting,
// an element in the short form, names in mixed case, texts that need entities.
TestDocument Level()
{
    TestDocument doc;
    doc.Start("Level", {Text("Name", u"Forest"), Int("Width", 1024), Float("Scale", 1.5f),
                        Bool("visible", true)});
    doc.Start("Objects");
    doc.Start("Object", {Text("type", u"Tree"), Int("x", 10), Int("y", -20), Float("angle", -0.25f),
                         Bool("Alive", false)});
    doc.Start("Effect", {Text("name", u"a<b & \"c\"")}).End();
    doc.End();
    doc.Start("Object", {Text("type", u"\u0421\u043E\u0441\u043D\u0430"), Int("x", 0)});
    doc.Start("Effect", {Text("name", u"")}).End();
    doc.Start("Effect", {Text("name", u"x y")}).End();
    doc.End();
    // Names are read back in lower case, so this is the same name as Object above and must get the
    // same id.
    doc.Start("object", {Text("type", u"Rock")}).End();
    doc.End();
    doc.Start("Empty").End();
    doc.Start("Spline", {Text("points", u"10; -20")}).End();
    doc.End();
    return doc;
}

// The value of an attribute read with the getter that matches the type the
// binary form gives names of this document.
std::string Value(XmlBinAttribute& attribute)
{
    // The keys are in lower case because the reader returns names that way. A name not listed is
    // read as text, so a new attribute of another type in the document needs an entry here, or
    // GetString throws.
    static const std::map<std::string, char> kinds = {
        {"width", 'i'}, {"x", 'i'},       {"y", 'i'},    {"scale", 'f'},
        {"angle", 'f'}, {"visible", 'b'}, {"alive", 'b'}};
    const auto kind = kinds.find(attribute.GetName().Chars());
    switch (kind == kinds.end() ? 's' : kind->second) {
    case 'i':
        return std::to_string(attribute.GetInt());
    case 'f':
        return std::to_string(attribute.GetFloat());
    case 'b':
        return attribute.GetBool() ? "true" : "false";
    default:
        return EscapedText(attribute.GetString());
    }
}

std::string Describe(XmlBinReader& reader)
{
    // The form is type, name#id and depth, then the attributes: 2 level#0 d0 is the end of the
    // root, whose depth is already that outside the element.
    std::string text = std::to_string(reader.nodeType) + " " + reader.GetName().Chars() + "#" +
                       std::to_string(reader.nameId) + " d" + std::to_string(reader.depth);
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        // Name, id and value are all taken before the next GetAttribute, which in a text document
        // refills the same record.
        XmlBinAttribute& attribute = reader.GetAttribute(i);
        text += std::string(" ") + attribute.GetName().Chars() + "#" +
                std::to_string(attribute.nameId) + "=" + Value(attribute);
    }
    return text;
}

// Every element node; text and declarations exist only in text documents.
std::vector<std::string> ReadAll(XmlBinReader& reader)
{
    std::vector<std::string> nodes;
    while (reader.Read()) {
        if (reader.nodeType == XmlBinReader::Start || reader.nodeType == XmlBinReader::End) {
            nodes.push_back(Describe(reader));
        }
    }
    return nodes;
}

// A data reader in the usual shape: scopes for the elements it knows, Skip
// for the rest.
std::vector<std::string> ReadObjects(XmlBinReader& reader)
{
    std::vector<std::string> seen;
    // Passes over whatever comes before the root's start, such as a declaration in a text
    // document.
    while (reader.Read() && reader.nodeType != XmlBinReader::Start) {
    }
    // Within a scope Read returns false at the end of the element that was current when it was
    // pushed, so the loop below stops at the root's end.
    reader.PushScope();
    while (reader.Read()) {
        if (reader.nodeType != XmlBinReader::Start) {
            continue;
        }
        const std::string name = reader.GetName().Chars();
        if (name != "objects") {
            seen.push_back("skip " + name);
            // Skip passes over the rest of the element, so the next Read continues behind it and
            // its children are not taken for children of the root.
            reader.Skip();
            continue;
        }
        reader.PushScope();
        while (reader.Read()) {
            if (reader.nodeType == XmlBinReader::Start) {
                seen.push_back(Describe(reader));
                reader.Skip();
            }
        }
        EXPECT_FALSE(reader.Read()) << "the scope stays left until it is popped";
        // Without the pop Read would go on returning false, and the outer loop would end before
        // the elements that follow.
        reader.PopScope();
    }
    reader.PopScope();
    // Depth 0 shows that the walk came out of the root, with pushes, pops and skips in balance.
    seen.push_back("depth " + std::to_string(reader.depth));
    return seen;
}

// The document loaded from its binary form and from its text.
struct BothForms {
    explicit BothForms(const TestDocument& doc) : binary(doc.Binary()), text(doc.Xml())
    {
        LoadBytes(fromBinary, binary);
        LoadBytes(fromText, text);
    }

    // The bytes are declared before the readers, so they are built first and destroyed last: the
    // readers have them for their whole life.
    std::string binary;
    std::string text;
    XmlBinReader fromBinary;
    XmlBinReader fromText;
};

} // namespace

TEST(XmlBinReader, BinaryAndTextGiveTheSameNodes)
{
    BothForms forms(Level());
    ASSERT_FALSE(forms.fromBinary.IsText());
    ASSERT_TRUE(forms.fromText.IsText());
    const std::vector<std::string> nodes = ReadAll(forms.fromBinary);
    EXPECT_EQ(nodes, ReadAll(forms.fromText));
    // Ten elements with a start and an end each. Ids follow the first meeting of a name, elements
    // and attributes counted together: level is 0, its attributes 1 to 4, objects 5 and object 6.
    // The name attribute of effect therefore has id 1 again.
    ASSERT_EQ(nodes.size(), 20u);
    EXPECT_EQ(nodes[0], "1 level#0 d1 name#1=Forest width#2=1024 scale#3=1.500000 "
                        "visible#4=true");
    EXPECT_EQ(nodes[3], "1 effect#12 d4 name#1=a<b & \"c\"");
    EXPECT_EQ(nodes[6], "1 object#6 d3 type#7=\\u1057\\u1086\\u1089\\u1085\\u1072 x#8=0");
    EXPECT_EQ(nodes[19], "2 level#0 d0");
}

// Longer than the text reader's buffer of units, which drops and moves them
// as the reading goes on, with a value longer than the buffer, which grows it.
TEST(XmlBinReader, BinaryAndTextGiveTheSameNodesInALongDocument)
{
    TestDocument doc;
    doc.Start("Level");
    for (int i = 0; i < 3000; ++i) {
        // The padding runs from 0 to 39 units, so that the elements differ in length and fall at
        // changing places in the buffer.
        const std::u16string type = u"tree \u0421 & <" + std::u16string(i % 40, u'x');
        doc.Start("Object", {Text("type", type), Int("x", i)});
        doc.Start("Point", {Int("y", -i)}).End();
        doc.End();
    }
    doc.Start("Spline", {Text("points", std::u16string(200000, u'7'))}).End();
    doc.End();
    BothForms forms(doc);
    const std::vector<std::string> nodes = ReadAll(forms.fromBinary);
    EXPECT_EQ(nodes, ReadAll(forms.fromText));
    // Level and spline give four nodes; each of the 3000 rounds adds the start and end of an
    // object and of a point.
    ASSERT_EQ(nodes.size(), 4u + 3000u * 4u);
    // Third from the end is the start of spline, before its own end and that of level. Just the
    // length is compared, so the ids in this text matter only by being one digit long.
    EXPECT_EQ(nodes[nodes.size() - 3].size(),
              200000u + std::string("1 spline#4 d2 points#5=").size());
}

TEST(XmlBinReader, ScopesAndSkipReadAlikeInBothForms)
{
    BothForms forms(Level());
    const std::vector<std::string> seen = ReadObjects(forms.fromBinary);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1 object#6 d3 type#7=Tree x#8=10 y#9=-20 angle#10=-0.250000 "
                        "alive#11=false",
                        "1 object#6 d3 type#7=\\u1057\\u1086\\u1089\\u1085\\u1072 x#8=0",
                        "1 object#6 d3 type#7=Rock", "skip empty", "skip spline", "depth 0"}));
    // Text documents number names as they are met, and Skip met fewer of them.
    std::vector<std::string> textSeen = ReadObjects(forms.fromText);
    // Lines that contain ids cannot be compared between the forms here, so the checks take a skip
    // line, the final depth and the presence of the attribute.
    EXPECT_EQ(textSeen[3], seen[3]);
    EXPECT_EQ(textSeen.back(), seen.back());
    EXPECT_NE(textSeen[0].find("type#"), std::string::npos);
}

TEST(XmlBinReader, BinaryNameTable)
{
    struct Announcer : XmlBinReader {
        void OnNameRegistered(const String& name, int32_t id) override
        {
            heard.push_back(std::string(name.Chars()) + "#" + std::to_string(id));
        }
        std::vector<std::string> heard;
    } reader;
    // The layout is the magic, the number of names, each name as units up to its end mark followed
    // by its id, and then the number of records. Ids need not be in order: 5, 2 and 3 make a table
    // of six entries in which 0, 1 and 4 stay empty.
    std::string bytes = "BIN";
    PutI32(bytes, 3);
    PutUnits(bytes, u"five");
    PutU16(bytes, 5);
    PutUnits(bytes, u"two");
    PutU16(bytes, 2);
    // Just the low byte of a unit is kept: 0x0141 gives A, and 0x0100 gives 0 and ends the name,
    // though the unit itself is not zero.
    PutU16(bytes, 0x0141); // a name ends at the first unit whose low byte is 0
    PutU16(bytes, 'B');
    PutU16(bytes, 0x0100);
    PutU16(bytes, 3);
    PutI32(bytes, 0);
    LoadBytes(reader, bytes);
    EXPECT_EQ(reader.heard, (std::vector<std::string>{"five#5", "two#2", "AB#3"}));
    ASSERT_EQ(reader.Names().Count(), 6);
    EXPECT_TRUE(reader.Names().At(0).IsEmpty());
    EXPECT_TRUE(reader.Names().At(4).IsEmpty());
    EXPECT_FALSE(reader.Read());
    // The table has entries 0 to 5, so 6 is the first id beyond it.
    reader.nameId = 6;
    EXPECT_THROW(reader.GetName(), ProgramError);
}

TEST(XmlBinReader, TheHighestIdSizesTheNameTable)
{
    std::string bytes = "BIN";
    PutI32(bytes, 1);
    PutUnits(bytes, u"last");
    // The largest id that 16 bits can hold needs a table of 65536 entries, a count that itself no
    // longer fits in 16 bits.
    PutU16(bytes, 65535);
    // Two records follow. A start is the id, 0 and the number of attributes, here none; an end is
    // the id and 1.
    PutI32(bytes, 2);
    PutU16(bytes, 65535);
    PutU8(bytes, 0);
    PutU8(bytes, 0);
    PutU16(bytes, 65535);
    PutU8(bytes, 1);
    XmlBinReader reader;
    LoadBytes(reader, bytes);
    EXPECT_EQ(reader.Names().Count(), 65536);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(std::string(reader.GetName().Chars()), "last");
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.nodeType, XmlBinReader::End);
    EXPECT_EQ(reader.depth, 0);
}

TEST(XmlBinReader, ThreeBytesOfMagicAreText)
{
    // The magic with nothing behind it does not make a binary document, and as text these letters
    // contain no tag.
    const std::string bytes = "BIN";
    XmlBinReader reader;
    LoadBytes(reader, bytes);
    EXPECT_TRUE(reader.IsText());
    EXPECT_FALSE(reader.Read());
}

TEST(XmlBinReader, CallbacksHearEveryNameAndPairsAddedMeanwhile)
{
    struct Listener {
        void Heard(const String& name, int32_t id)
        {
            log += std::string(name.Chars()) + std::to_string(id) + " ";
            // Adds the second listener from inside the first one's call, while the list is being
            // worked through. The count keeps it from being added again at later names.
            if (list != nullptr && list->Count() == 1) {
                list->Add(CallbackList<const String&, int32_t>::Bind<&Listener::Heard>(other));
            }
        }
        std::string log;
        CallbackList<const String&, int32_t>* list = nullptr;
        Listener* other = nullptr;
    };
    Listener first;
    Listener second;
    XmlBinReader reader;
    first.list = &reader.nameCallbacks;
    first.other = &second;
    // The pair is kept because IndexOf below has to find the entry by comparing with it.
    const auto pair = CallbackList<const String&, int32_t>::Bind<&Listener::Heard>(&first);
    reader.nameCallbacks.Add(pair);
    const std::string bytes = "<Root><Child name=\"v\"/></Root>";
    LoadBytes(reader, bytes);
    while (reader.Read()) {
        if (reader.attributeCount > 0) {
            // Fetching the attribute makes the reader meet its name, which gets id 2 after root
            // and child.
            reader.GetAttribute(0);
        }
    }
    EXPECT_EQ(first.log, "root0 child1 name2 ");
    // The second listener has root as well, so a pair added during a call is still called for that
    // same name.
    EXPECT_EQ(second.log, "root0 child1 name2 ");
    EXPECT_EQ(reader.nameCallbacks.IndexOf(pair), 0);
    reader.nameCallbacks.RemoveAt(0);
    EXPECT_EQ(reader.nameCallbacks.IndexOf(pair), -1);
}

TEST(XmlBinReader, GettersAcceptTheTypesTheyAreMadeFor)
{
    TestDocument doc;
    doc.Start("e", {Text("t", u"-12"), U16("u", 65535), Int("i", -5), Float("f", 2.5f),
                    I16("s", -2), Bool("b", true)});
    doc.End();
    const std::string bytes = doc.Binary();
    XmlBinReader reader;
    LoadBytes(reader, bytes);
    ASSERT_TRUE(reader.Read());
    ASSERT_EQ(reader.attributeCount, 6);
    using Int = std::optional<int32_t>;
    using Real = std::optional<float>;
    using Flag = std::optional<bool>;
    // One row for each attribute, in the order written above; nullopt means that the getter must
    // throw. Text converts to int and float but not to bool, the integer types also convert to
    // float, a float does not become an int, and a bool is just a bool. 65535 must come back
    // positive, not as -1.
    const struct {
        Int asInt;
        Real asFloat;
        Flag asBool;
        bool asText;
    } expected[] = {
        {-12, -12.0f, std::nullopt, true}, {65535, 65535.0f, std::nullopt, false},
        {-5, -5.0f, std::nullopt, false},  {std::nullopt, 2.5f, std::nullopt, false},
        {-2, -2.0f, std::nullopt, false},  {std::nullopt, std::nullopt, true, false},
    };
    for (int32_t i = 0; i < 6; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        SCOPED_TRACE(attribute.GetName().Chars());
        if (expected[i].asInt) {
            EXPECT_EQ(attribute.GetInt(), *expected[i].asInt);
        } else {
            EXPECT_THROW(attribute.GetInt(), ProgramError);
        }
        if (expected[i].asFloat) {
            EXPECT_EQ(attribute.GetFloat(), *expected[i].asFloat);
        } else {
            EXPECT_THROW(attribute.GetFloat(), ProgramError);
        }
        if (expected[i].asBool) {
            EXPECT_EQ(attribute.GetBool(), *expected[i].asBool);
        } else {
            EXPECT_THROW(attribute.GetBool(), ProgramError);
        }
        if (expected[i].asText) {
            EXPECT_EQ(attribute.GetString(), WString(u"-12"));
        } else {
            EXPECT_THROW(attribute.GetString(), ProgramError);
        }
    }
    // Six attributes have the indexes 0 to 5.
    EXPECT_THROW(reader.GetAttribute(6), ProgramError);
}

TEST(XmlBinReader, TextAttributesShareOneScratchRecord)
{
    const std::string bytes =
        "<Player Name=\"Ann\" Level=\"-42\" Bad=\"42a\" Blank=\" 42\" Speed=\"1,5\"/>";
    XmlBinReader reader;
    LoadBytes(reader, bytes);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(std::string(reader.GetName().Chars()), "player");
    XmlBinAttribute& name = reader.GetAttribute(0);
    EXPECT_EQ(std::string(name.GetName().Chars()), "name");
    EXPECT_EQ(name.GetString(), WString(u"Ann"));
    XmlBinAttribute& level = reader.GetAttribute(1);
    // Both references are the same object, so fetching the second attribute changed what name
    // refers to: it now reads -42 instead of Ann. A caller that needs two attributes must take the
    // first value before fetching the second.
    EXPECT_EQ(&level, &name);
    EXPECT_EQ(name.GetInt(), -42);
    // The whole text must be a number: neither letters behind the digits nor a blank before them
    // is accepted. A decimal comma is, so 1,5 gives 1.5.
    EXPECT_THROW(reader.GetAttribute(2).GetInt(), ProgramError);
    EXPECT_THROW(reader.GetAttribute(3).GetInt(), ProgramError);
    EXPECT_EQ(reader.GetAttribute(4).GetFloat(), 1.5f);
    const int32_t playerId = reader.nameId;
    // The short form still gives an end node of its own, with the id of its start.
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.nodeType, XmlBinReader::End);
    EXPECT_EQ(reader.nameId, playerId);
    EXPECT_FALSE(reader.Read());
}

// Names of one length that share their first and last units, and short names
// of the same units in another order: each keeps its own id when met again.
TEST(XmlBinReader, TextNamesAlikeButForAFewUnitsKeepTheirOwnIds)
{
    const std::vector<std::string> names = {"ab",
                                            "ba",
                                            "abc",
                                            "acb",
                                            "bac",
                                            "abcd1fghi",
                                            "abcd2fghi",
                                            "abcdefg1ijkl",
                                            "abcdefg2ijkl",
                                            "abcdefghijklmnopq1stuv",
                                            "abcdefghijklmnopq2stuv"};
    std::string element = "<abcd1fghi";
    for (size_t i = 0; i < names.size(); ++i) {
        // The value is the index of the name, so name and value can be checked against each other
        // when read back.
        element += " " + names[i] + "=\"" + std::to_string(i) + "\"";
    }
    element += "/>";
    // The same element comes twice: its names are new the first time and have to be found again
    // the second. The element between them differs from it in a single unit.
    const std::string bytes = "<r>" + element + "<abcd2fghi/>" + element + "</r>";
    XmlBinReader reader;
    LoadBytes(reader, bytes);
    ASSERT_TRUE(reader.Read());
    for (const char* elementName : {"abcd1fghi", "abcd2fghi", "abcd1fghi"}) {
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(std::string(reader.GetName().Chars()), elementName);
        const bool withAttributes = std::string(elementName) == "abcd1fghi";
        ASSERT_EQ(reader.attributeCount, withAttributes ? static_cast<int32_t>(names.size()) : 0);
        for (int32_t i = 0; i < reader.attributeCount; ++i) {
            const XmlBinAttribute& attribute = reader.GetAttribute(i);
            // A name mixed up with a similar one would come back here under the other's spelling.
            EXPECT_EQ(std::string(attribute.GetName().Chars()), names[static_cast<size_t>(i)]);
            EXPECT_EQ(attribute.GetInt(), i);
        }
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.nodeType, XmlBinReader::End);
    }
}
