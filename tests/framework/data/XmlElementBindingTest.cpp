/*
 * Checks that a tree of bindings, loaded from a document, calls its callbacks in document order,
 * and that the binary and the text form give the same calls. FontBindings ties the callbacks to a
 * Recorder, FontDocument or the raw byte writers supply the input, and Load joins the two. The
 * recorder's log is then compared with the expected calls. The callbacks point at the recorder, so
 * it is made before the bindings and has to outlive the load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestDocument.h"
#include "engine/EngineFolderTest.h"
#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinReader.h"
#include "framework/data/XmlElementBinding.h"

using namespace xmlbintest;

namespace {

// Notes every callback it gets, the way a font loader fills its tables.
struct Recorder {
    // The name comes from the reader, not from the binding: the document says "Symbol", but the
    // expected entries say "symbol" for both forms.
    void SymbolStart(XmlBinReader& reader) { log.push_back("start " + ElementName(reader)); }
    void SymbolEnd(XmlBinReader& reader) { log.push_back("end " + ElementName(reader)); }
    void KernStart(XmlBinReader&) { log.push_back("kern"); }
    void Maximum(const XmlBinAttribute& a) { log.push_back("max " + std::to_string(a.GetInt())); }
    void SymbolName(const XmlBinAttribute& a)
    {
        log.push_back("name " + std::string(WStringToString(a.GetString()).Chars()));
    }
    void Left(const XmlBinAttribute& a) { log.push_back("left " + std::to_string(a.GetInt())); }

    static std::string ElementName(XmlBinReader& reader) { return reader.GetName().Chars(); }

    std::vector<std::string> log;
};

// The bindings of a font description, as the font loader makes them.
XmlElementBinding FontBindings(Recorder& recorder)
{
    // Made without a name, so its attribute and children apply to the document's root element
    // whatever that is called.
    XmlElementBinding root;
    root.AddAttribute(XmlAttributeBinding(
        "MaximumSymbolIndex", XmlAttributeCallbacks::Bind<&Recorder::Maximum>(&recorder)));
    XmlElementBinding symbol("Symbol", XmlElementCallbacks::Bind<&Recorder::SymbolStart>(&recorder),
                             XmlElementCallbacks::Bind<&Recorder::SymbolEnd>(&recorder));
    symbol.AddAttribute(
        XmlAttributeBinding("Name", XmlAttributeCallbacks::Bind<&Recorder::SymbolName>(&recorder)));
    symbol.AddAttribute(XmlAttributeBinding(
        "TextureLeft", XmlAttributeCallbacks::Bind<&Recorder::Left>(&recorder)));
    // The empty third argument leaves Kern without an end callback, so it adds the one entry
    // "kern".
    symbol.AddChild(
        XmlElementBinding("Kern", XmlElementCallbacks::Bind<&Recorder::KernStart>(&recorder), {}));
    root.AddChild(symbol);
    return root;
}

// The root is named like nothing bound; a Symbol inside an unbound element
// stays unseen.
TestDocument FontDocument()
{
    TestDocument doc;
    doc.Start("Description", {Int("MaximumSymbolIndex", 5), Text("Unbound", u"x")});
    // Width has no binding and leaves no entry, so this symbol logs just its start, "name a" and
    // its end.
    doc.Start("Symbol", {Text("Name", u"a"), Int("Width", 3)}).End();
    doc.Start("Other").Start("Symbol", {Text("Name", u"hidden")}).End().End();
    // TextureLeft stands before Name here but is bound after it; the expected "left 7", "name b"
    // shows that the document's order decides.
    doc.Start("Symbol", {Int("TextureLeft", 7), Text("Name", u"b")});
    // This Kern sits one level too deep, under an unbound Glyph. The one directly inside Symbol
    // gives the single "kern" entry.
    doc.Start("Glyph").Start("Kern").End().End();
    doc.Start("Kern").End();
    doc.End();
    doc.End();
    return doc;
}

class XmlElementBindingFiles : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
    }
};

} // namespace

TEST_F(XmlElementBindingFiles, CallbacksFireInDocumentOrderInBothForms)
{
    const TestDocument doc = FontDocument();
    WriteWork("data/font.bin", doc.Binary());
    WriteWork("data/font.xml", doc.Xml());
    const std::vector<std::string> expected = {
        "max 5",  "start symbol", "name a", "end symbol", "start symbol",
        "left 7", "name b",       "kern",   "end symbol",
    };
    for (const char* path : {"data\\font.bin", "data\\font.xml"}) {
        Recorder recorder;
        XmlElementBinding root = FontBindings(recorder);
        root.Load(path);
        EXPECT_EQ(recorder.log, expected) << path;
        EXPECT_EQ(root.names.Count(), 0) << "the names are the document's only";
        EXPECT_GE(root.children.At(0).nameId, 0) << "ids stay bound";
    }
}

TEST_F(XmlElementBindingFiles, AMissingFileFiresNothing)
{
    Recorder recorder;
    XmlElementBinding root = FontBindings(recorder);
    root.Load("data\\absent.font");
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(XmlElementBindingFiles, BrokenBinaryDocumentsAreProgramErrors)
{
    // Lists "symbol" under the ids 0 and 1 and holds no records, so the repeated name alone must
    // be refused.
    std::string twice = "BIN";
    PutI32(twice, 2);
    PutUnits(twice, u"symbol");
    PutU16(twice, 0);
    PutUnits(twice, u"symbol");
    PutU16(twice, 1);
    PutI32(twice, 0);
    std::string endFirst = "BIN";
    PutI32(endFirst, 1);
    PutUnits(endFirst, u"symbol");
    PutU16(endFirst, 0);
    // A single record: name id 0, then a 1 where StartRecord writes 0. It ends an element although
    // none is open.
    PutI32(endFirst, 1);
    PutU16(endFirst, 0);
    PutU8(endFirst, 1);
    WriteWork("data/twice.font", twice);
    WriteWork("data/endfirst.font", endFirst);
    for (const char* path : {"data\\twice.font", "data\\endfirst.font"}) {
        Recorder recorder;
        XmlElementBinding root = FontBindings(recorder);
        EXPECT_THROW(root.Load(path), ProgramError) << path;
        // The name list has to be empty after a failed load too, not just after a complete one.
        EXPECT_EQ(root.names.Count(), 0) << path;
    }
}
