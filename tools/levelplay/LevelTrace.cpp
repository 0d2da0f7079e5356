#include "tools/levelplay/LevelTrace.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "flow/ScreenCodes.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "gui/GUI.h"
#include "hud/Bonus.h"
#include "hud/BonusBar.h"
#include "objects/GameObject.h"
#include "screens/MainMenu.h"
#include "tools/levelplay/FrameShot.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/PlaySession.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace levelplay {

namespace {

// The virtual-screen point of an object's touch centre; the level's is the
// middle of the screen.
struct ScreenPoint {
    int x;
    int y;
};

ScreenPoint TouchCentre(Game::GameObject* object, const Game::Level& level)
{
    if (object == nullptr) {
        return {512, 384};
    }
    const FloatRect area = object->TouchArea();
    FloatPoint centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    if (object->IsInCameraSpace()) {
        const FloatPoint offset = level.CameraOffset();
        centre = {centre.x + offset.x, centre.y + offset.y};
    }
    return {static_cast<int>(centre.x), static_cast<int>(centre.y)};
}

// The centre of the named control of the level's HUD; the middle of the
// screen for a bonus button the level lacks.
ScreenPoint ControlCentre(const std::string& name, const Game::Level& level)
{
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    if (hud == nullptr) {
        return {512, 384};
    }
    const Game::GameObject* control = nullptr;
    if (name == "pickaxe") {
        control = Game::ObjectOf(hud->demolitionButton);
    } else if (name == "menu") {
        control = Game::ObjectOf(hud->menuButton);
    } else if (const int bonus = BonusButtonNumber(name);
               hud->bonusBar && bonus > 0 && bonus <= hud->bonusBar->bonuses.Count()) {
        control = Game::ObjectOf(hud->bonusBar->bonuses.At(bonus - 1)->button);
    }
    if (control == nullptr) {
        return {512, 384};
    }
    return {static_cast<int>(control->x + control->w * 0.5f),
            static_cast<int>(control->y + control->h * 0.5f)};
}

// Just above the touch area: the pointer leaves the object.
ScreenPoint AboveTouchArea(Game::GameObject* object, const Game::Level& level)
{
    const ScreenPoint centre = TouchCentre(object, level);
    const float half = object != nullptr ? object->TouchArea().height * 0.5f : 384.0f;
    return {centre.x, centre.y - static_cast<int>(half) - 1};
}

std::string CheckScript(const TraceRequest& request, const TraceObserver& observer)
{
    for (const TraceAction& action : request.actions) {
        if (action.TargetsObject() && action.argument != "-" && !observer.Knows(action.argument)) {
            return "unknown object: " + action.argument;
        }
        if (action.kind == ActionKind::Key && !IsKeyName(action.argument)) {
            return "unknown key: " + action.argument;
        }
    }
    return {};
}

void Perform(const TraceAction& action, const TraceObserver& observer, const Game::Level& level,
             std::ostream& err)
{
    Game::GameObject* target = nullptr;
    if (action.TargetsObject() && action.argument != "-") {
        target = observer.Find(action.argument);
        if (target == nullptr) {
            err << "gone before its action: " << action.argument << '\n';
            return;
        }
    }
    const ScreenPoint at = TouchCentre(target, level);
    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::RightClick:
        // A click reaches an object only once the pointer is over it.
        PostMove(at.x, at.y);
        PostClick(at.x, at.y, action.kind == ActionKind::RightClick);
        break;
    case ActionKind::Hover:
        PostMove(at.x, at.y);
        break;
    case ActionKind::Leave: {
        const ScreenPoint off = AboveTouchArea(target, level);
        PostMove(off.x, off.y);
        break;
    }
    case ActionKind::Press: {
        const ScreenPoint point = action.PressesControl() ? ControlCentre(action.argument, level)
                                                          : ScreenPoint{action.x, action.y};
        PostMove(point.x, point.y);
        PostClick(point.x, point.y, false);
        break;
    }
    case ActionKind::Key:
        PostKey(action.argument);
        break;
    case ActionKind::Type:
        PostText(action.argument);
        break;
    case ActionKind::Shot:
        // Taken once the step's frame is drawn.
        break;
    }
}

// A new profile in the mode is the one who plays.
void PlayIn(int32_t mode)
{
    HandleOf<Game::Player> player = Game::NewPlayer();
    player->SelectedMode = mode;
    gGame->currentPlayer = player;
}

void WriteShots(const std::vector<std::string>& files, std::ostream& err)
{
    for (const std::string& file : files) {
        if (std::string error; !WriteFrameShot(file, error)) {
            err << error << '\n';
        }
    }
}

void ShowFrames()
{
    constexpr int32_t kFrames = 30;
    for (int32_t frame = 0; frame < kFrames; ++frame) {
        Step(true);
    }
}

} // namespace

void PassMenus(int32_t level)
{
    for (const int32_t code : {Game::ScreenCode::Start, Game::ScreenCode::MainMenu}) {
        gGame->SetScreen(code);
        ShowFrames();
    }
    // Play lets go of the main menu, which a switch of screens alone keeps.
    Game::MainMenu::Current()->OnPlay(Handle());
    ShowFrames();
    gGame->SetScreen(level);
    ShowFrames();
}

namespace {

int RunSteps(const TraceRequest& request, std::ostream& out, std::ostream& err)
{
    if (request.level < 1 || request.level > gGame->levelsInfo.Count()) {
        err << "no level " << request.level << " in the level table\n";
        return 2;
    }
    ObjectTable::Instance->randomState = request.seed;
    PlayIn(request.mode);
    if (request.screenWidth != kVirtualWidth) {
        WidenScreen(request.screenWidth);
    }
    if (request.throughMenus) {
        PassMenus(request.level);
        // The level plays as it does without the menus before it.
        ObjectTable::Instance->randomState = request.seed;
    }
    Game::Level& level = LoadLevel(request.level);
    DropTutorial(level);
    TraceObserver observer;
    observer.Start(level);
    if (const std::string problem = CheckScript(request, observer); !problem.empty()) {
        err << problem << '\n';
        return 2;
    }
    observer.PrintStart(out);
    size_t next = 0;
    std::vector<TraceAction> actions = request.actions;
    std::stable_sort(
        actions.begin(), actions.end(),
        [](const TraceAction& a, const TraceAction& b) { return a.timeMs < b.timeMs; });
    for (uint32_t time = kStepMs; time <= request.durationMs; time += kStepMs) {
        Game::Level& current = CurrentLevel();
        std::vector<std::string> shots;
        for (; next < actions.size() && actions[next].timeMs <= time; ++next) {
            Perform(actions[next], observer, current, err);
            if (actions[next].kind == ActionKind::Shot) {
                shots.push_back(actions[next].argument);
            }
        }
        Step(!shots.empty() || (request.drawEveryMs != 0 && time % request.drawEveryMs < kStepMs));
        WriteShots(shots, err);
        if (gGame->currentLevel.IsNull()) {
            err << "the level ended at " << FormatTime(time) << '\n';
            break;
        }
        observer.AfterStep(CurrentLevel(), time, out);
        if (request.untilWon && CurrentLevel().completed) {
            break;
        }
    }
    return 0;
}

int RunGame(const TraceRequest& request, std::ostream& out, std::ostream& err)
{
    if (!StartGame()) {
        err << "the game could not start in " << request.gameFolder << '\n';
        return 1;
    }
    int status = 1;
    try {
        status = RunSteps(request, out, err);
    } catch (const std::exception& error) {
        err << "level " << request.level << ": " << error.what() << '\n';
    }
    StopGame();
    return status;
}

} // namespace

int TraceLevel(const TraceRequest& request, std::ostream& out, std::ostream& err)
{
    // Written once standard output is the trace's again.
    std::ostringstream trace;
    int status = 1;
    try {
        // Shot files are named from where the player was started, not from
        // the game folder the session moves to.
        TraceRequest run = request;
        for (TraceAction& action : run.actions) {
            if (action.kind == ActionKind::Shot) {
                action.argument = std::filesystem::absolute(action.argument).string();
            }
        }
        PlaySession session(request.gameFolder);
        status = RunGame(run, trace, err);
    } catch (const std::exception& error) {
        err << error.what() << '\n';
    }
    out << trace.str();
    return status;
}

} // namespace levelplay
