/*
 * Plays one level headless for a request and gathers its trace. TraceLevel opens the session,
 * RunGame starts and stops the game inside it, and RunSteps enters the level, checks the script
 * and then moves the clock step by step: due actions first, then the step, its shots and the
 * observer's lines. The run ends when the time is up, the level is gone or, if asked for, the
 * level is won.
 */
#include "tools/levelplay/LevelTrace.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "flow/ScreenCodes.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "objects/GameObject.h"
#include "screens/MainMenu.h"
#include "tools/levelplay/FrameShot.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/PlaySession.h"
#include "tools/levelplay/ScriptInput.h"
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

// Gives the first problem found, or an empty string for a usable script. The observer must have
// been started on the level, since it is asked for the object names; "-" passes as an argument
// that names no object.
std::string CheckScript(const TraceRequest& request, const TraceObserver& observer,
                        const Game::Level& level)
{
    for (const TraceAction& action : request.actions) {
        if (action.TargetsObject() && action.argument != "-" && !observer.Knows(action.argument)) {
            return "unknown object: " + action.argument;
        }
        if (action.PressesControl() && !ControlCentre(action.argument, level)) {
            return "no such control in the level: " + action.argument;
        }
        if (action.kind == ActionKind::Key && !IsKeyName(action.argument)) {
            return "unknown key: " + action.argument;
        }
    }
    return {};
}

// A new profile in the mode is the one who plays.
void PlayIn(int32_t mode)
{
    HandleOf<Game::Player> player = Game::NewPlayer();
    player->SelectedMode = mode;
    gGame->currentPlayer = player;
}

// A shot that fails is told on the error stream; the others are still written and the run goes on.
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

Game::Level& EnterLevel(const TraceRequest& request)
{
    // The seed is set before the player is made and the level loaded. The order of these steps is
    // part of what makes a trace repeatable, so a change to it can change how recorded runs play.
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
    return level;
}

namespace {

// A status of 2 comes before PrintStart, so the trace is still empty then. Once the steps begin
// the status is 0, even if the level ends early or is not won.
int RunSteps(const TraceRequest& request, std::ostream& out, std::ostream& err)
{
    if (request.level < 1 || request.level > gGame->levelsInfo.Count()) {
        err << "no level " << request.level << " in the level table\n";
        return 2;
    }
    Game::Level& level = EnterLevel(request);
    TraceObserver observer;
    observer.Start(level);
    if (const std::string problem = CheckScript(request, observer, level); !problem.empty()) {
        err << problem << '\n';
        return 2;
    }
    observer.PrintStart(out);
    size_t next = 0;
    std::vector<TraceAction> actions = request.actions;
    // The loop below only moves forward through the actions: unsorted, one at 200 ms listed after
    // one at 500 ms would wait for the later time.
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
        // A step with a shot has to be drawn, as the shot is written right after it. Otherwise the
        // first step at or past each multiple of drawEveryMs is drawn: if a step were 10 ms and
        // drawEveryMs 25, those at 30, 50 and 80 ms. The test for 0 must stay in front of the
        // remainder.
        Step(!shots.empty() || (request.drawEveryMs != 0 && time % request.drawEveryMs < kStepMs));
        WriteShots(shots, err);
        if (gGame->currentLevel.IsNull()) {
            err << "the level ended at " << FormatTime(time) << '\n';
            break;
        }
        observer.AfterStep(CurrentLevel(), time, out);
        // Tested after AfterStep, so that the changes of the winning step are still in the trace.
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
    // Stays 1 when RunSteps throws; the catch lets StopGame run in that case too.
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
    // The session ended with the try block. After a failure this still writes the lines gathered
    // up to it.
    out << trace.str();
    return status;
}

} // namespace levelplay
