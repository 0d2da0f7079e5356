/*
 * Runs the whole check and turns its count of problems into an exit status. CheckLevels buffers
 * the problem lines while CheckTable starts one game session and takes the levels in turn.
 * CheckLevel gathers text keys from the row and the loaded level, hands that level to the single
 * checks, and looks the keys up at the end. A CampaignUse is filled along the way and judged only
 * after the last level. The margins follow once that session is over, as their replays need
 * sessions of their own.
 */
#include "tools/levelplay/LevelCheck.h"

#include "descriptors/ObjectEditor.h"
#include "engine/files/cFileManager.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/data/OdsReader.h"
#include "framework/main/GameMain.h"
#include "gamedata/GameSettings.h"
#include "gamedata/LevelsInfo.h"
#include "gamedata/StringsInfo.h"
#include "hud/GoalItem.h"
#include "hud/GoalTextTable.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Level.h"
#include "objects/MapObject.h"
#include "screens/BriefingScreen.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/LevelBalance.h"
#include "tools/levelplay/LevelChecks.h"
#include "tools/levelplay/PlaySession.h"
#include "units/marks/Waymark.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace levelplay {

namespace {

using Game::GameObject;
using Game::Level;
using Game::LevelInfo;
using Game::ObjectAs;

// A row with this LevelNumeration takes the bonus header in place of the chapter and index keys.
constexpr int32_t kBonusNumeration = 999;

std::string Text(const String& text)
{
    return text.Chars();
}

// The keys the level's row brings to the briefing, the map and the goal line.
void AddRowKeys(int32_t number, const LevelInfo& row, std::vector<String>& keys)
{
    // Level 7 gives "briefing header subtitle level 7" and "briefing level 7".
    const String suffix = String(" ") + String::FromInt(number);
    keys.push_back(String("briefing header subtitle level") + suffix);
    keys.push_back(String("briefing level") + suffix);
    if (row.LevelNumeration == kBonusNumeration) {
        keys.push_back(String("bonus level header"));
    } else {
        keys.push_back(String(row.ChapterNumeration == 0 ? "tutorial" : "chapter"));
        keys.push_back(String("level index"));
    }
    // The index in Goals is the goal's kind, so it also picks the goal's text. A kind with amount
    // 0 is no goal of this level and needs none.
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        if (row.Goals.At(kind).Amount > 0) {
            keys.push_back(GoalTextTable::At(kind));
        }
    }
}

// The tips' texts and the names the level's objects show.
void AddLevelKeys(const Level& level, std::vector<String>& keys)
{
    if (auto* settings = ObjectAs<Game::Metadata::Level>(level.metadata)) {
        for (int32_t i = 0; i < settings->record->Tutorial.Count(); ++i) {
            keys.push_back(settings->GetTutorialTip(i)->record->Text);
        }
    }
    // The two casts are tried independently, so an object that passes both adds both keys. Empty
    // keys may go in, since CheckKeys skips them.
    for (const Handle& handle : level.objects) {
        if (const auto* object = ObjectAs<Game::MapObject>(handle)) {
            keys.push_back(object->textKey);
        }
        if (const auto* waymark = ObjectAs<Game::Waymark>(handle)) {
            keys.push_back(waymark->readTextKey);
        }
    }
}

// Reports a missing key once per level, however many objects show it. The insert stands last in
// the condition, so only keys without a translation enter the set.
void CheckKeys(const std::vector<String>& keys, LevelProblems& problems)
{
    std::set<std::string> reported;
    for (const String& key : keys) {
        const std::string text = Text(key);
        if (!text.empty() && gGame->stringsInfo.Rows.IndexOfKey(key) < 0 &&
            reported.insert(text).second) {
            problems.Report("text key \"" + text + "\" has no translation");
        }
    }
}

// The translation's languages, each put in turn into the string table: a
// story that fits its page in one language can run onto the border in another.
class BriefingLanguages {
public:
    // Reads the translation once for all levels. Without a "strings" sheet no language is listed,
    // and ForEach then runs no check.
    BriefingLanguages() : m_files(Game::SettingsFiles::Below(String()))
    {
        OdsLoadFile(m_sheets, m_files.translation);
        if (const OdsTable* sheet = Game::FindSheet(m_sheets, "strings")) {
            for (int32_t j = 0; j < sheet->ColumnCount(); ++j) {
                // The sheet may have columns that are not languages; only a header found in
                // kLanguageNames counts as one.
                if (IsLanguage(sheet->columnNames.At(j))) {
                    m_names.push_back(sheet->columnNames.At(j));
                }
            }
        }
    }
    // The other checks read the texts of the language the game shows, which
    // is put back after each round.
    template <class Check> void ForEach(Check check)
    {
        for (const String& name : m_names) {
            // The string table is shared by the whole game, so it has to hold this language before
            // the check builds anything from its texts.
            Use(name);
            check(Text(name));
        }
        Use(Game::ReadLanguageLine(m_files.language));
    }

private:
    static bool IsLanguage(const String& name)
    {
        const auto& names = Game::StringsInfo::kLanguageNames;
        return std::any_of(std::begin(names), std::end(names),
                           [&](const char* known) { return name == String(known); });
    }
    void Use(const std::optional<String>& name)
    {
        Game::UpdateStrings(m_sheets, name, gGame->stringsInfo);
    }

    Game::SettingsFiles m_files;
    Game::Spreadsheet m_sheets;
    std::vector<String> m_names;
};

void CheckBriefing(int32_t number, BriefingLanguages& languages, LevelProblems& problems)
{
    languages.ForEach([&](const std::string& language) {
        // A new screen is made in each round, so that its layout comes from the language just put
        // in.
        const HandleOf<Game::BriefingScreen> briefing = New<Game::BriefingScreen>(number);
        if (!BriefingPageFits(briefing->Layout())) {
            problems.Report("briefing does not fit its page in " + language);
        }
    });
}

// Goes on after a missing file, so a level that lacks two gets two lines. A false result keeps
// CheckLevel from loading the level.
bool CheckFiles(int32_t number, LevelProblems& problems)
{
    bool present = true;
    for (const String& path :
         {Level::DescriptionPath(number), MetadataNative::LevelMetadataPathOf(number),
          Level::MapPath(number)}) {
        if (!FileExists(path.Chars())) {
            problems.Report("has no file " + Text(path));
            present = false;
        }
    }
    return present;
}

// Checks one level, numbered from 1, and returns how many problems it reported. The row's keys and
// the briefing need no loaded level, so they are checked even when a level file is missing.
int CheckLevel(int32_t number, const std::vector<LevelPrint>& prints, CampaignUse& use,
               BriefingLanguages& languages, std::ostream& out, std::ostream& err)
{
    LevelProblems problems(number, out);
    const LevelInfo& row = gGame->levelsInfo.At(number - 1);
    std::vector<String> keys;
    AddRowKeys(number, row, keys);
    CheckBriefing(number, languages, problems);
    if (CheckFiles(number, problems)) {
        try {
            Level& level = LoadLevel(number);
            use.Note(level, problems);
            AddLevelKeys(level, keys);
            CheckGoals(level, row, problems);
            CheckWaitingGoals(level, row, Game::GoalItem::KeepsWaitingJobs, problems);
            CheckChestKeys(level, row, problems);
            CheckHud(level, problems);
            CheckFire(level, problems);
            CheckCostRows(level, problems);
            CheckWays(level, problems);
            CheckWalkMap(level, problems);
            CheckPlots(level, problems);
            CheckStock(number, level, row, problems);
            CheckReserves(level, row, problems);
        } catch (const std::exception& error) {
            err << "level " << number << ": " << error.what() << '\n';
            problems.Report("does not load");
        }
    }
    // Stands after the try block so that the keys gathered before a failure, at least those of the
    // row, are still looked up.
    CheckKeys(keys, problems);
    CheckOwnPlace(number, prints, problems);
    return problems.count();
}

// Every level of the table and the campaign over them; the count of problems,
// -1 when the game cannot start.
int CheckTable(const std::string& gameFolder, std::ostream& out, std::ostream& err)
{
    PlaySession session(gameFolder);
    if (!StartGame()) {
        err << "the game could not start in " << gameFolder << '\n';
        return -1;
    }
    // Taken once before the loop, because CheckOwnPlace compares a level with all those before it
    // and would otherwise read the same maps again and again.
    const std::vector<LevelPrint> prints = LevelPrints();
    CampaignUse use;
    int found = 0;
    BriefingLanguages languages;
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        found += CheckLevel(number, prints, use, languages, out, err);
    }
    // These two judge the campaign as a whole, so they must wait until the loop has noted the use
    // of every level that loads.
    found += CheckUnused(use, out);
    found += CheckTalks(use, out);
    StopGame();
    return found;
}

// Each replay is played in a session of its own, after the check's.
int CheckMargins(const std::string& gameFolder, const std::string& replayFolder, std::ostream& out,
                 std::ostream& err)
{
    const std::vector<float> threeStarTimes = ThreeStarTimes(gameFolder);
    int found = 0;
    // Levels count from 1 and the times from index 0, so level 12 reads entry 11. When the game
    // cannot start there are no times, and ReplayWins is asked for 0 levels.
    for (const auto& [number, win] :
         ReplayWins(gameFolder, replayFolder, int32_t(threeStarTimes.size()), err)) {
        LevelProblems problems(number, out);
        if (const std::string problem =
                MarginProblem(number, threeStarTimes[size_t(number - 1)], win);
            !problem.empty()) {
            problems.Report(problem);
        }
        found += problems.count();
    }
    return found;
}

} // namespace

// The count kept here is what CheckLevel and CheckMargins add up, so a problem written to the
// stream without Report would not affect the exit status.
void LevelProblems::Report(const std::string& problem)
{
    m_out << m_level << ' ' << problem << '\n';
    ++m_count;
}

std::string KindName(const GameObject& object)
{
    return object.typeDescriptor != nullptr ? Text(object.typeDescriptor->Name) : "object";
}

// The quotes are part of the result. The kind must be a valid index of GoalColumns, as nothing is
// checked here.
std::string GoalName(int32_t kind)
{
    std::string name = "\"";
    name += Game::LevelsInfo::GoalColumns()[size_t(kind)];
    name += '"';
    return name;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not: with x 10 and
// width 5, 10 is inside and 15 is not. Two rectangles side by side thus never hold the same point.
bool Holds(const FloatRect& rect, FloatPoint point)
{
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

int CheckLevels(const std::string& gameFolder, const std::string& replayFolder, std::ostream& out,
                std::ostream& err)
{
    // Written once standard output is the caller's again.
    std::ostringstream lines;
    // Stays 2 when CheckTable returns -1 or anything throws, since it is set only after all checks
    // have run. Three problems in the table and one margin make 4, hence status 1.
    int status = 2;
    try {
        int found = CheckTable(gameFolder, lines, err);
        if (found >= 0) {
            if (!replayFolder.empty()) {
                found += CheckMargins(gameFolder, replayFolder, lines, err);
            }
            status = found > 0 ? 1 : 0;
        }
    } catch (const std::exception& error) {
        err << error.what() << '\n';
    }
    // Reached after a failure too, so the problems found up to then are still written.
    out << lines.str();
    return status;
}

} // namespace levelplay
