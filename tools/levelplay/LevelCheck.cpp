#include "tools/levelplay/LevelCheck.h"

#include "descriptors/ObjectEditor.h"
#include "engine/files/cFileManager.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Widescreen.h"
#include "gamedata/LevelsInfo.h"
#include "gui/GUI.h"
#include "hud/GoalAdvancers.h"
#include "hud/GoalTextTable.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Level.h"
#include "objects/MapObject.h"
#include "screens/BriefingScreen.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/PlaySession.h"
#include "units/marks/Waymark.h"

#include <cmath>
#include <exception>
#include <ostream>
#include <set>
#include <sstream>
#include <vector>

namespace levelplay {

namespace {

using Game::GameObject;
using Game::Level;
using Game::LevelInfo;
using Game::ObjectAs;

constexpr int32_t kBonusNumeration = 999;

// The screen widths the HUD is checked at, by their widescreen margin.
struct ScreenWidth {
    int width;
    int offset;
};
constexpr ScreenWidth kScreenWidths[] = {{1366, 171}, {1024, 0}};

class LevelProblems {
public:
    LevelProblems(int32_t level, std::ostream& out) : m_level(level), m_out(out) {}

    void Report(const std::string& problem)
    {
        m_out << m_level << ' ' << problem << '\n';
        ++m_count;
    }
    int count() const { return m_count; }

private:
    int32_t m_level;
    std::ostream& m_out;
    int m_count = 0;
};

std::string Text(const String& text)
{
    return text.Chars();
}

// The keys the level's row brings to the briefing, the map and the goal line.
void AddRowKeys(int32_t number, const LevelInfo& row, std::vector<String>& keys)
{
    const String suffix = String(" ") + String::FromInt(number);
    keys.push_back(String("briefing header subtitle level") + suffix);
    keys.push_back(String("briefing level") + suffix);
    if (row.LevelNumeration == kBonusNumeration) {
        keys.push_back(String("bonus level header"));
    } else {
        keys.push_back(String(row.ChapterNumeration == 0 ? "tutorial" : "chapter"));
        keys.push_back(String("level index"));
    }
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
    for (const Handle& handle : level.objects) {
        if (const auto* object = ObjectAs<Game::MapObject>(handle)) {
            keys.push_back(object->textKey);
        }
        if (const auto* waymark = ObjectAs<Game::Waymark>(handle)) {
            keys.push_back(waymark->readTextKey);
        }
    }
}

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

void CheckBriefing(int32_t number, LevelProblems& problems)
{
    const HandleOf<Game::BriefingScreen> briefing = New<Game::BriefingScreen>(number);
    if (!BriefingPageFits(briefing->Layout())) {
        problems.Report("briefing does not fit its page");
    }
}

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

void CheckGoals(const Level& level, const LevelInfo& row, LevelProblems& problems)
{
    const auto columns = Game::LevelsInfo::GoalColumns();
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        if (row.Goals.At(kind).Amount <= 0) {
            continue;
        }
        bool served = false;
        for (const Handle& handle : level.objects) {
            const GameObject* object = Game::ObjectOf(handle);
            served = served || (object != nullptr && Game::CanAdvanceGoal(kind, *object));
        }
        if (!served) {
            problems.Report("goal \"" + std::string(columns[size_t(kind)]) +
                            "\" has no object that can advance it");
        }
    }
}

std::string Describe(const FloatRect& rect)
{
    std::ostringstream text;
    text << std::lround(rect.x) << ',' << std::lround(rect.y) << ' ' << std::lround(rect.width)
         << 'x' << std::lround(rect.height);
    return text.str();
}

bool Meet(const FloatRect& a, const FloatRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Where the player can touch the object on the screen; empty for an object
// that takes no touch.
FloatRect TouchRect(GameObject& object, const Level& level)
{
    if (!object.acceptsTouch || dynamic_cast<const Game::MapObject*>(&object) == nullptr) {
        return {};
    }
    FloatRect area = object.TouchArea();
    if (object.IsInCameraSpace()) {
        const FloatPoint offset = level.CameraOffset();
        area.x += offset.x;
        area.y += offset.y;
    }
    return area;
}

void CheckHud(Level& level, LevelProblems& problems)
{
    auto* hud = ObjectAs<Game::GUI>(level.hud);
    if (hud == nullptr) {
        return;
    }
    const bool widescreen = gWidescreen;
    const int offset = gWidescreenOffset;
    for (const ScreenWidth& screen : kScreenWidths) {
        gWidescreen = screen.offset > 0;
        gWidescreenOffset = screen.offset;
        const FloatRect visible{-float(screen.offset), 0.0f, 1024.0f + 2.0f * float(screen.offset),
                                768.0f};
        for (const Game::GUI::CoveringControl& control : hud->CoveringControls()) {
            for (const Handle& handle : level.objects) {
                GameObject* object = Game::ObjectOf(handle);
                const FloatRect area = object != nullptr ? TouchRect(*object, level) : FloatRect{};
                if (area.width <= 0.0f || area.height <= 0.0f || !Meet(area, visible) ||
                    !Meet(area, control.rect)) {
                    continue;
                }
                const std::string name = object->typeDescriptor != nullptr
                                             ? Text(object->typeDescriptor->Name)
                                             : "object";
                problems.Report(name + " (" + Describe(area) + ") meets the " + control.name +
                                " (" + Describe(control.rect) + ") at " +
                                std::to_string(screen.width) + "x768");
            }
        }
    }
    gWidescreen = widescreen;
    gWidescreenOffset = offset;
}

int CheckLevel(int32_t number, std::ostream& out, std::ostream& err)
{
    LevelProblems problems(number, out);
    const LevelInfo& row = gGame->levelsInfo.At(number - 1);
    std::vector<String> keys;
    AddRowKeys(number, row, keys);
    CheckBriefing(number, problems);
    if (CheckFiles(number, problems)) {
        try {
            Level& level = LoadLevel(number);
            AddLevelKeys(level, keys);
            CheckGoals(level, row, problems);
            CheckHud(level, problems);
        } catch (const std::exception& error) {
            err << "level " << number << ": " << error.what() << '\n';
            problems.Report("does not load");
        }
    }
    CheckKeys(keys, problems);
    return problems.count();
}

} // namespace

int CheckLevels(const std::string& gameFolder, std::ostream& out, std::ostream& err)
{
    // Written once standard output is the caller's again.
    std::ostringstream lines;
    int status = 2;
    try {
        PlaySession session(gameFolder);
        if (!StartGame()) {
            err << "the game could not start in " << gameFolder << '\n';
        } else {
            int found = 0;
            for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
                found += CheckLevel(number, lines, err);
            }
            StopGame();
            status = found > 0 ? 1 : 0;
        }
    } catch (const std::exception& error) {
        err << error.what() << '\n';
    }
    out << lines.str();
    return status;
}

} // namespace levelplay
