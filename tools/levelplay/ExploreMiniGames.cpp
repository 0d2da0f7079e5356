// The mini-games as a player plays them: the match's moves and its offer to
// skip, and the plague's rats and sick houses.

#include "flow/Level.h"
#include "gui/Button.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/PlagueRat.h"
#include "scenarios/TicTacToeBoard.h"
#include "scenarios/TicTacToeBot.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"
#include "scenarios/TicTacToeSkipButton.h"
#include "scenarios/TicTacToeSkipDialog.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreOrderPlayer.h"
#include "tools/levelplay/TraceObserver.h"

namespace levelplay {

// A player who did not win a round of the match takes the offer to skip
// the rest: the level asks no more of the match than that.
void OrderPlayer::SkipMatch(Game::Level& level, uint32_t timeMs)
{
    constexpr uint32_t kSkipPauseMs = 1000;
    const auto* match = Game::ObjectAs<Game::TicTacToeGame>(level.miniGame);
    if (match == nullptr || timeMs < m_skipPressedMs + kSkipPauseMs) {
        return;
    }
    const Game::Control* press = nullptr;
    if (const auto* button = Game::ObjectAs<Game::TicTacToeSkipButton>(match->skipButton);
        button != nullptr && button->shown &&
        button->slide >= Game::TicTacToeSkipButton::kTouchableSlide) {
        press = button;
    }
    for (const Handle& object : level.objects) {
        const auto* dialog = Game::ObjectAs<Game::TicTacToeSkipDialog>(object);
        if (dialog != nullptr && !dialog->choiceMade && dialog->skipChoice) {
            press = Game::ObjectAs<Game::Button>(dialog->skipChoice);
        }
    }
    if (press != nullptr) {
        m_inputs.Press(ControlScreenCentre(*press), level, timeMs);
        m_skipPressedMs = timeMs;
    }
}

// The player's turn of a tic-tac-toe match: a winning cell, else a block,
// else the best cell as the computer would score it for the other side.
bool OrderPlayer::PlayMatch(Game::Level& level, uint32_t timeMs)
{
    auto* match = Game::ObjectAs<Game::TicTacToeGame>(level.miniGame);
    if (match == nullptr || !match->running || match->turn != 1 || match->cells.Count() == 0 ||
        !Game::ObjectAs<Game::TicTacToeCell>(match->cells.At(0))->clickable) {
        return false;
    }
    Game::TicTacToeBoard board = Game::TicTacToeBot::BoardOf(level.miniGame);
    for (int32_t& piece : board.pieces) {
        piece = -piece;
    }
    int32_t cell = Game::TicTacToeBot::WinOrBlock(board);
    if (cell < 0) {
        const std::vector<int32_t> best =
            Game::TicTacToeBot::BestCells(board, Game::TicTacToeBot::ScoreCells(board));
        cell = best.empty() ? -1 : best.front();
    }
    Game::GameObject* target =
        cell < 0 ? nullptr
                 : Game::ObjectOf(match->GetCell(cell % Game::TicTacToeBoard::kColumns,
                                                 cell / Game::TicTacToeBoard::kColumns));
    const std::string name = target != nullptr ? m_observer.NameOf(*target) : std::string();
    if (name.empty()) {
        return false;
    }
    GatherClick(name, level, timeMs);
    // A free cell on the player's turn takes the move.
    m_inFlight->watch.Take();
    return true;
}

// On a plague level the player catches the rats that run and sends the
// druid to the houses that fall sick, whatever else is to be done.
bool OrderPlayer::TendPlague(Game::Level& level, uint32_t timeMs)
{
    for (const Handle& entry : level.objects) {
        auto* rat = Game::ObjectAs<Game::PlagueRat>(entry);
        if (rat != nullptr && rat->visible && rat->acceptsTouch && PicksItself(level, *rat)) {
            m_inputs.Press(TouchCentre(rat, level), level, timeMs);
            return true;
        }
    }
    for (const Handle& entry : level.objects) {
        auto* house = Game::ObjectAs<Game::PlagueHouse>(entry);
        const std::string name = house != nullptr ? m_observer.NameOf(*house) : std::string();
        if (house == nullptr || !house->infected || house->workProgress >= 0.0f || name.empty() ||
            Waits(name, timeMs)) {
            continue;
        }
        GatherClick(name, level, timeMs);
        return true;
    }
    return false;
}

} // namespace levelplay
