/*
 * Tests translation of "#" keys from an OpenDocument spreadsheet, with an old-style
 * translation.ini as a second source, and the choice of the language at start-up. The fixture
 * generates the sheet's XML, zips it into the work folder and lets the engine read it through its
 * own file layer. Setting a language selects a column; lookups then go to the sheet first, then to
 * the ini, then to the caller's default. Settings from game.ini are cached, so tests that change
 * it close the ini files first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "LogCapture.h"
#include "ZipFixture.h"
#include "engine/config/Ini.h"

namespace {

// One cell of a generated sheet: its text and how many columns it covers.
struct SheetCell {
    std::string text;
    int repeat = 1;
};
using SheetRow = std::vector<SheetCell>;

// Builds the content.xml of a sheet with one table. Cell texts are inserted as they are, so they
// must not contain characters that XML reserves, such as "<" or "&".
std::string ContentXml(const std::vector<SheetRow>& rows)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<office:document-content"
                      " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                      " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
                      " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
                      "<office:body><office:spreadsheet><table:table table:name=\"texts\">"
                      "<table:table-column table:number-columns-repeated=\"4\"/>";
    for (const SheetRow& row : rows) {
        xml += "<table:table-row>";
        for (const SheetCell& cell : row) {
            xml += "<table:table-cell";
            // A repeat of 1 is the format's default and is left out, so both forms of a cell get
            // parsed.
            if (cell.repeat != 1) {
                xml += " table:number-columns-repeated=\"" + std::to_string(cell.repeat) + "\"";
            }
            // An empty cell has no paragraph element at all, which the reader must still count as
            // a column.
            xml +=
                cell.text.empty() ? "/>" : "><text:p>" + cell.text + "</text:p></table:table-cell>";
        }
        xml += "</table:table-row>";
    }
    return xml + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

class Localisation : public FilesTest {
protected:
    // A spreadsheet as an office program saves it: a stored mimetype first,
    // the content deflated.
    void WriteSheet(const std::string& relative, const std::vector<SheetRow>& rows)
    {
        WriteZip(work / relative, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                   {"content.xml", ContentXml(rows), true}});
    }

    void WriteStandardSheet()
    {
        // The first row names the columns. The empty cell of #wide covers two of them, COMMENT and
        // en, so "Wide" lands under de. The second #title, the row marked "pc" and the row without
        // a key are there to be passed over, and #only ends before the de column.
        WriteSheet("data/localization.ods",
                   {{{"KEY"}, {"COMMENT"}, {"en"}, {"de"}},
                    {{"#title"}, {""}, {"Settlers"}, {"Siedler"}},
                    {{"#\xC3\xA4rger"}, {""}, {"Trouble"}, {"\xC3\x84rger"}},
                    {{"#wide"}, {"", 2}, {"Wide"}},
                    {{"#title"}, {""}, {"Second"}, {"Zweite"}},
                    {{"#variant"}, {"pc"}, {"Variant"}, {"Variante"}},
                    {{""}, {""}, {"No key"}, {"Kein"}},
                    {{"#only"}, {""}, {"Only en"}}});
    }

    static std::u16string Translate(const char* key) { return TranslateKey(key, u"<default>"); }
};

} // namespace

TEST_F(Localisation, TextsOfTheLanguageColumn)
{
    WriteStandardSheet();
    struct Case {
        const char* language;
        const char* key;
        std::u16string expected;
    };
    // The first #title wins, and a language without a column falls back to English. Only ASCII
    // letters of a key compare without case: "rger" may be in capitals, but a capital umlaut does
    // not match the small one. A row with no text for the language gives an empty text, while a
    // row that is absent or passed over gives the default.
    const Case cases[] = {
        {"en", "#title", u"Settlers"},
        {"en", "#TITLE", u"Settlers"},
        {"en", "#Title", u"Settlers"},
        {"DE", "#title", u"Siedler"},
        {"fr", "#title", u"Settlers"},
        {"de", "#\xC3\xA4RGER", u"\u00C4rger"},
        {"de", "#\xC3\x84RGER", u"<default>"},
        {"de", "#wide", u"Wide"},
        {"en", "#wide", u""},
        {"de", "#only", u""},
        {"de", "#variant", u"<default>"},
        {"de", "#missing", u"<default>"},
    };
    for (const Case& c : cases) {
        appSetLanguage(c.language);
        EXPECT_EQ(Translate(c.key), c.expected) << c.language << " " << c.key;
    }
}

TEST_F(Localisation, LanguageColumnAtTheStartGivesNoTexts)
{
    // Here de heads the first column, which holds the keys. Its lookup gives an empty text and not
    // the key, while en in the third column works as usual.
    WriteSheet("data/localization.ods", {{{"de"}, {"variant"}, {"en"}}, {{"#title"}, {""}, {"T"}}});
    appSetLanguage("de");
    EXPECT_EQ(Translate("#title"), u"");
    appSetLanguage("en");
    EXPECT_EQ(Translate("#title"), u"T");
}

TEST_F(Localisation, LegacyIniAnswersWhatTheSheetLacks)
{
    WriteStandardSheet();
    WriteWork("data/translation.ini", "#TITLE=From ini\n#ONLYINI=Only in the ini\n[Comics]\nx=1\n");
    appSetLanguage("en");
    // Both sources have this key, and the sheet's text wins.
    EXPECT_EQ(Translate("#title"), u"Settlers");
    EXPECT_EQ(Translate("#onlyini"), u"Only in the ini");
    EXPECT_EQ(Translate("#missing"), u"<default>");

    WriteWork("game.ini", "[engine]\nLegacyTranslation=0\n");
    IniCloseAll();
    // With the ini cache and the singletons gone, the changed setting is read anew by the call
    // below.
    appDestroySingletons();
    testing::internal::CaptureStderr();
    appSetLanguage("en");
    EXPECT_EQ(Translate("#onlyini"), u"<default>");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Legacy translation.ini disabled!"),
              std::string::npos);
    EXPECT_EQ(Translate("#title"), u"Settlers");
}

TEST_F(Localisation, IniValuesStartingWithHashAreTranslated)
{
    WriteStandardSheet();
    // Only name has a translation. The unknown keys give the caller's default, and a value without
    // "#" is passed through unchanged.
    WriteWork("data/texts.ini", "[s]\nname=#TITLE\nplain=Plain\nunknown=#UNK\nmissing=#NOPE\n");
    appSetLanguage("de");
    EXPECT_EQ(IniGetText("data/texts.ini", "s", "name", u"d"), u"Siedler");
    EXPECT_EQ(IniGetText("data/texts.ini", "s", "plain", u"d"), u"Plain");
    EXPECT_EQ(IniGetText("data/texts.ini", "s", "unknown", u"d"), u"d");
    EXPECT_EQ(IniGetText("data/texts.ini", "s", "missing", u"d"), u"d");
}

TEST_F(Localisation, TableIsReadAgainWhenLanguageOrSourceChanges)
{
    WriteStandardSheet();
    appSetLanguage("en");
    // The same object is used across the language change below, so it must notice the change by
    // itself.
    cLocalisation* texts = cLocalisation::Instance();
    EXPECT_EQ(std::u16string(texts->Translate("#title", nullptr)), u"Settlers");
    appSetLanguage("de");
    EXPECT_STREQ(texts->TranslateCopy("#title", "d"), "Siedler");
    EXPECT_STREQ(texts->TranslateCopy("#nothing", "d"), "d");

    // A pack opened later holds its own spreadsheet (a zip stored in the zip).
    WriteSheet("staging/localization.ods",
               {{{"key"}, {"c"}, {"de"}}, {{"#title"}, {""}, {"Packed"}}});
    // Built under staging so that the loose sheet in data stays as it is. Both are then found
    // under the same name.
    WriteZip(work / "data.zip", {{"data/localization.ods",
                                  testsupport::TempDir::Read(work / "staging/localization.ods")}});
    Files().OpenResourcePack("data.zip", 0, 0);
    // No load and no language change happens in between: opening the pack is enough, and its sheet
    // is preferred to the loose one that says "Siedler".
    EXPECT_EQ(Translate("#title"), u"Packed");
}

TEST_F(Localisation, MissingOrBrokenSheetLeavesTheTableEmpty)
{
    WriteWork("data/translation.ini", "#TITLE=From ini\n");
    appSetLanguage("en");
    EXPECT_EQ(Translate("#title"), u"From ini");

    // Not even a zip, whereas the sheet further down is a proper zip whose XML breaks off. In both
    // cases the ini must go on answering.
    WriteWork("data/localization.ods", "not a spreadsheet");
    // Called by hand because the file changed on disk under the same name and language.
    cLocalisation::Instance()->Load();
    EXPECT_EQ(Translate("#title"), u"From ini");

    WriteZip(work / "data/localization.ods", {{"content.xml", "<office:document-content><broken"}});
    // Has to exist before the load, which is when the parse error is logged. The message names the
    // spreadsheet and the file inside it.
    LogCapture log;
    cLocalisation::Instance()->Load();
    EXPECT_EQ(Translate("#title"), u"From ini");
    EXPECT_NE(log.Text().find("XML data/localization.ods:content.xml: "), std::string::npos)
        << log.Text();
}

TEST_F(Localisation, StartUpChoosesTheLanguage)
{
    struct Case {
        const char* gameIni;
        const char* expected;
    };
    // The wanted language is looked up as a key in the supported list and the value is used, so pt
    // becomes es. Without an entry the result is en, unless the _win list has one, as with fr=de.
    // LanguageTest overrides this and need not be listed.
    const Case cases[] = {
        {"[main]\nlanguage=de\n[SupportedLanguages]\nde=de\nen=en\n", "de"},
        {"[main]\nlanguage=pt\n[SupportedLanguages]\npt=es\n", "es"},
        {"[main]\nlanguage=fr\n[SupportedLanguages]\nde=de\n", "en"},
        {"[main]\nlanguage=fr\n[SupportedLanguages]\nde=de\n[SupportedLanguages_win]\nfr=de\n",
         "de"},
        {"[main]\nlanguage=de\nLanguageTest=ru\n[SupportedLanguages]\nde=de\n", "ru"},
    };
    for (const Case& c : cases) {
        WriteWork("game.ini", c.gameIni);
        // Each round rewrites the same game.ini, so the copy cached by the round before has to go.
        IniCloseAll();
        appChooseLanguage();
        EXPECT_EQ(appGetLanguage(), c.expected) << c.gameIni;
    }
}
