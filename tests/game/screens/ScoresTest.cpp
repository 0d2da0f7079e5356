// The scores dialog's ranking of the profiles (the game's quicksort, ties
// included) and its mode steps, and the scores screen's two pages read from
// scores.xml in either form.
#include "MenuDialogTest.h"

#include "engine/app/App.h"
#include "engine/config/Log.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/data/XmlBinReader.h"
#include "framework/data/XmlBinWriter.h"
#include "framework/main/GameMain.h"
#include "screens/ScoresDialog.h"
#include "screens/ScoresItem.h"
#include "screens/ScoresScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Game::ScoresDialog;
using Game::ScoresScreen;
using screenstest::kEnter;

class ScoresTest : public screenstest::MenuDialogTest {
protected:
    // The dialog joins the current screen and takes the focus before it is shown, and one step has
    // run by the time a test looks at it. Each call makes a new dialog, so nothing carries over
    // from an earlier one.
    static HandleOf<ScoresDialog> OpenScores()
    {
        HandleOf<ScoresDialog> dialog = New<ScoresDialog>();
        Game::GameScreen::Add(gGame->currentScreen, dialog);
        gGame->focus = dialog;
        dialog->Show();
        Steps(1);
        return dialog;
    }
    // "name score" per row.
    static std::vector<std::string> Rows(const ScoresDialog& dialog)
    {
        std::vector<std::string> rows;
        for (int32_t r = 0; r < ScoresDialog::kRows; ++r) {
            rows.push_back(Utf8(dialog.nameLabels[r]->text) + " " +
                           Utf8(dialog.scoreLabels[r]->text));
        }
        return rows;
    }
    // Pads the expected rows to the table's full height, because a row without a profile shows a
    // dash for both name and score. With three profiles, the rows from the fourth on must all read
    // "- -".
    static std::vector<std::string> Ranked(std::vector<std::string> rows)
    {
        rows.resize(ScoresDialog::kRows, "- -");
        return rows;
    }
    void WriteScores(const std::string& bytes) const
    {
        // The folder has to exist first, since an output stream does not create directories.
        // Binary mode keeps the bytes exactly as given, and the temporary stream closes at the end
        // of its statement, so the file is complete on return.
        std::filesystem::create_directories(Native(appGetUserFolder()));
        std::ofstream(Native(appGetUserFolder()) / "scores.xml", std::ios::binary) << bytes;
    }
    // The texts of the screen's labels after the title, in pairs.
    static std::vector<std::string> PageRows(const ScoresScreen& screen)
    {
        std::vector<std::string> texts;
        for (const Handle& handle : screen.objects) {
            if (const auto* label = Game::ObjectAs<Game::Label>(handle)) {
                texts.push_back(Utf8(label->text));
            }
        }
        std::vector<std::string> rows;
        // Texts 0 and 1 are skipped, so the first row is made of texts 2 and 3, the next of 4 and
        // 5. The bound on i + 1 drops a last text that has no partner.
        for (size_t i = 2; i + 1 < texts.size(); i += 2) {
            rows.push_back(texts[i] + " " + texts[i + 1]);
        }
        return rows;
    }
    std::string Log() const
    {
        // Closing comes before reading so that every line logged so far is in the file. Tests call
        // this after the screens they check have been made.
        LogClose();
        return testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
    }
};

TEST_F(ScoresTest, ProfilesRankByTheModesExperienceThroughTheGamesQuicksort)
{
    // The three figures of a profile are its experience in modes 0, 1 and 2. In the first case
    // mode 1 compares 120, 0 and 350, giving C, A, B; the same profiles in mode 0 compare 5, 9 and
    // 1, giving B, A, C.
    struct Case {
        std::vector<std::pair<std::string, std::array<int32_t, 3>>> profiles;
        int32_t mode;
        std::vector<std::string> rows;
    };
    // The rows are exact sequences, so the order among equals is part of the contract: a stable
    // sort would give A, B, C in the third case and fail.
    const Case cases[] = {
        {{{"A", {5, 120, 0}}, {"B", {9, 0, 0}}, {"C", {1, 350, 0}}}, 1, {"C 350", "A 120", "B 0"}},
        {{{"A", {5, 120, 0}}, {"B", {9, 0, 0}}, {"C", {1, 350, 0}}}, 0, {"B 9", "A 5", "C 1"}},
        // Ties come out as the quicksort leaves them, not in list order.
        {{{"A", {0, 10, 0}}, {"B", {0, 10, 0}}, {"C", {0, 10, 0}}}, 1, {"C 10", "B 10", "A 10"}},
        {{{"A", {0, 0, 5}}, {"B", {0, 0, 7}}, {"C", {0, 0, 5}}, {"D", {0, 0, 7}}, {"E", {0, 0, 5}}},
         2,
         {"D 7", "B 7", "E 5", "A 5", "C 5"}},
        {{}, 1, {}},
    };
    for (const Case& c : cases) {
        // Profiles of the previous case would otherwise be ranked among the new ones.
        gGame->players.Clear();
        gGame->currentPlayer.Release();
        for (const auto& [name, experience] : c.profiles) {
            AddProfile(name, experience);
        }
        // Without profiles there is no player to take a mode from, and the dialog is expected to
        // open in mode 1 with only dashes.
        if (!c.profiles.empty()) {
            HandleCast<Game::Player>(gGame->players.At(0))->SelectedMode = c.mode;
            gGame->currentPlayer = gGame->players.At(0);
        }
        HandleOf<ScoresDialog> dialog = OpenScores();
        EXPECT_EQ(dialog->mode, c.mode);
        EXPECT_EQ(Rows(*dialog), Ranked(c.rows)) << "mode " << c.mode;
    }
}

TEST_F(ScoresTest, OnlyTheTopTenAreListedRightAlignedInTheField)
{
    // Scores run from "a 0" to "l 110", so the ten best end at "c 20", and "b 10" and "a 0" fall
    // off the table. Only the figure for mode 1 is set; the other modes would show zeros.
    for (int32_t i = 0; i < 12; ++i) {
        MakeCurrent(AddProfile(std::string(1, static_cast<char>('a' + i)), {0, i * 10, 0}));
    }
    HandleOf<ScoresDialog> dialog = OpenScores();
    const std::vector<std::string> rows = Rows(*dialog);
    EXPECT_EQ(rows.front(), "l 110");
    EXPECT_EQ(rows.back(), "c 20");
    // The second row is measured. Names share a left edge at 65, while a score's x plus its width
    // must come to 510 however wide its text is.
    const Game::Label& score = *dialog->scoreLabels[1];
    EXPECT_EQ(dialog->nameLabels[1]->x, 65.0f);
    EXPECT_EQ(score.x + score.w, 510.0f);
    EXPECT_EQ(score.y, 135.0f + 15.0f + dialog->nameLabels[0]->h);
}

TEST_F(ScoresTest, TheSideButtonsStepThroughTheModesAndStopAtBothEnds)
{
    HandleOf<Game::Player> ada = AddProfile("Ada", {1, 2, 3});
    // The last mode is selected, so the dialog opens with nothing to step forward to.
    ada->SelectedMode = Game::Player::Hardcore;
    MakeCurrent(ada);
    HandleOf<ScoresDialog> dialog = OpenScores();
    EXPECT_TRUE(dialog->hardcoreTitle->fadingIn);
    EXPECT_FALSE(dialog->normalTitle->fadingIn || dialog->relaxTitle->fadingIn);
    EXPECT_EQ(dialog->normalTitle->fade + dialog->relaxTitle->fade, 0.0f)
        << "the first opening has no titles to fade out";
    EXPECT_FALSE(dialog->nextModeButton->enabled);
    EXPECT_TRUE(dialog->previousModeButton->enabled);

    // Three clicks from mode 2 lead to 1, then 0, and the third finds the button disabled and
    // leaves the mode at 0.
    for (int32_t expected : {1, 0, 0}) {
        ClickChild(*dialog, *dialog->previousModeButton);
        EXPECT_EQ(dialog->mode, expected);
    }
    EXPECT_FALSE(dialog->previousModeButton->enabled);
    EXPECT_EQ(Rows(*dialog)[0], "Ada 1");

    gGame->OnKeyDown(kEnter, 0);
    EXPECT_FALSE(dialog->shown);
    // Bob's 7 beats Ada's 1 in mode 0, but he is added while the dialog is hidden. The table is
    // filled on a change of mode, so he appears only after stepping to mode 1 and back.
    AddProfile("Bob", {7, 0, 0});
    gGame->focus = dialog;
    dialog->Show();
    EXPECT_EQ(dialog->mode, 0) << "kept between showings";
    EXPECT_EQ(Rows(*dialog)[0], "Ada 1") << "not rebuilt by showing";
    ClickChild(*dialog, *dialog->nextModeButton);
    ClickChild(*dialog, *dialog->previousModeButton);
    EXPECT_EQ(Rows(*dialog)[0], "Bob 7");
}

TEST_F(ScoresTest, TheScoresFileFillsTwoPagesWhateverItHolds)
{
    // Logging has to be on before the screen is made, because making it reads the file and logs
    // the bad scores.
    LogSetEnabled(true);
    // A mode element switches the page for the players that follow, and its end does not switch
    // back: "late" lands on the relax page after an empty relax element, and "float" returns to
    // the first page only through the normal element. Players before any mode element go to the
    // first page. A repeated attribute takes its last value, and a player without attributes reads
    // "Empty 0".
    WriteScores(R"(<scores>
        <player name="early" score="5"/>
        <relax><player name="calm" score="-12"/><player/></relax>
        <normal/>
        <player score="2.5" name="float"/>
        <player name="word" score="many"/>
        <player name="twice" score="1" score="3"/>
        <relax/><player name="late" score="2147483647"/>
    </scores>)");
    HandleOf<ScoresScreen> screen = New<ScoresScreen>();
    EXPECT_EQ(PageRows(*screen),
              (std::vector<std::string>{"early 5", "float 0", "word 0", "twice 3"}));
    EXPECT_FALSE(screen->backButton->enabled);
    screen->OnForward(screen->forwardButton);
    EXPECT_EQ(PageRows(*screen),
              (std::vector<std::string>{"calm -12", "Empty 0", "late 2147483647"}));
    EXPECT_TRUE(screen->backButton->enabled);
    EXPECT_FALSE(screen->forwardButton->enabled);
    const std::string log = Log();
    for (const char* value : {"\"2.5\"", "\"many\""}) {
        EXPECT_NE(log.find(std::string("scores.xml: score ") + value +
                           " is not a whole number: it reads as 0"),
                  std::string::npos)
            << log;
    }
}

TEST_F(ScoresTest, BinaryScoresTakeIntegersAsTheyAreAndFloatsAsZero)
{
    // The binary form has the same file name as the text form, so the reader has to tell them
    // apart by content.
    XmlBinWriter writer{String("scores.xml")};
    writer.StartElement(String("scores"));
    // Each value shows up a wrong width or sign: 65535 would read as -1 if taken as signed 16-bit,
    // -7 as 65529 if taken as unsigned, and 90000 does not fit 16 bits.
    const struct {
        const char16_t* name;
        XmlBinType type;
        int32_t value;
    } rows[] = {{u"u16", XmlBinU16, 65535}, {u"i16", XmlBinI16, -7}, {u"i32", XmlBinI32, 90000}};
    for (const auto& row : rows) {
        writer.StartElement(String("player"));
        writer.WriteAttribute(String("name"), WString(row.name));
        writer.WriteInteger(String("score"), row.type, row.value);
        writer.EndElement();
    }
    writer.StartElement(String("player"));
    writer.WriteAttribute(String("name"), WString(u"f32"));
    // Even a float with a whole value reads as 0; the stored type decides, not the number.
    writer.WriteFloat(String("score"), 4.0f);
    writer.EndElement();
    writer.EndElement();
    ASSERT_TRUE(writer.Save());

    HandleOf<ScoresScreen> screen = New<ScoresScreen>();
    EXPECT_EQ(PageRows(*screen),
              (std::vector<std::string>{"u16 65535", "i16 -7", "i32 90000", "f32 0"}));
}

TEST_F(ScoresTest, ADamagedFileGivesTheRowsBeforeTheDamageAndNeverEndsTheGame)
{
    std::string many = "<scores><relax>";
    for (int32_t i = 0; i < 70000; ++i) {
        many += "<player score=\"1\"/>";
    }
    many += "</relax></scores>";
    // The text case breaks off inside the second player, so only the first counts. The byte
    // strings pass their length because they contain zeros, at which a plain literal would end.
    // The long list must stop at the row limit.
    const struct {
        std::string bytes;
        int32_t normal, relax;
    } cases[] = {
        {R"(<scores><normal><player name="a" score="1"/><player name="b" sco)", 1, 0},
        {std::string("BIN\x02\x00\x00\x00\xff\xff\x07", 11), 0, 0},
        {std::string("\x9b\x07\xe3\x00\xff", 5), 0, 0},
        {many, 0, Game::kMostScoresRows},
    };
    for (const auto& c : cases) {
        WriteScores(c.bytes);
        XmlBinReader reader;
        reader.Load(String(Game::kScoresFile), true);
        Array<Handle> normal;
        Array<Handle> relax;
        Game::ReadScores(reader, normal, relax);
        // The message is cut to 60 characters, as the last case is over a megabyte long.
        EXPECT_EQ(normal.Count(), c.normal) << c.bytes.substr(0, 60);
        EXPECT_EQ(relax.Count(), c.relax) << c.bytes.substr(0, 60);
    }
    WriteScores(cases[0].bytes);
    HandleOf<ScoresScreen> screen = New<ScoresScreen>();
    EXPECT_EQ(PageRows(*screen), (std::vector<std::string>{"a 1"}));
}

// A folder, or a file too large for the readers, in place of the file reads
// as no file, with a log line that names what was there.
TEST_F(ScoresTest, WithoutAFileThePagesHoldOnlyTheirHeadings)
{
    LogSetEnabled(true);
    const std::filesystem::path file = Native(appGetUserFolder()) / "scores.xml";
    // The order matters: each form builds on what the one before left at the same path.
    for (const char* form : {"none", "folder", "3 GB"}) {
        if (form == std::string("folder")) {
            std::filesystem::create_directories(file);
        } else if (form == std::string("3 GB")) {
            // The folder from the previous turn is empty, so a plain remove clears the name for a
            // file.
            std::filesystem::remove(file);
            std::ofstream(file).close();
            // The size is set without writing the data. The 64-bit operand matters, since 3
            // shifted by 30 is 3221225472, more than a signed 32-bit integer holds.
            std::filesystem::resize_file(file, uintmax_t{3} << 30);
        }
        HandleOf<ScoresScreen> screen = New<ScoresScreen>();
        EXPECT_EQ(screen->objects.Count(), 5) << form << ": header, title and three buttons";
        EXPECT_EQ(screen->title->y, 25.0f + screen->header->h);
        screen->OnOk(screen->okButton);
        EXPECT_EQ(gGame->pendingScreen, 1000);
    }
    const std::string log = Log();
    for (const char* line : {"scores.xml is a folder: no scores are shown",
                             "scores.xml is larger than 2 GB: no scores are shown"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << '\n' << log;
    }
    EXPECT_EQ(log.find("scores.xml cannot"), std::string::npos) << "no file is no news";
}

} // namespace
