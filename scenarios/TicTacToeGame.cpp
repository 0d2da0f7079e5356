/*
 * Runs a best-of-rounds tic-tac-toe match against a bot inside a level. Start gathers the placed
 * cells and zones, and Update waits for the goal's group before Activate opens the intro dialog;
 * its closing shows the start banner, whose end opens the cells to clicks. From then on
 * EvaluateBoard drives the match: it passes the turn, or ends the round as a draw or a win.
 * NextRound then clears the board and evaluates it again to give out the first move. The state
 * they share is running, turn (1 the player, -1 the computer), thinkTime and the round counts.
 */
#include "scenarios/TicTacToeGame.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "hud/Firework.h"
#include "hud/GoalItem.h"
#include "npcs/NPCDialogDunmeli.h"
#include "scenarios/FanManager.h"
#include "scenarios/TicTacToeAnounce.h"
#include "scenarios/TicTacToeBoard.h"
#include "scenarios/TicTacToeBot.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeSkipButton.h"
#include "scenarios/TicTacToeSpawnZone.h"

namespace Game {

namespace {

constexpr float kTicTacToeFireworkMostDelay = 2.2f;
// The computer's pause before a move is drawn anew between these two on each of its turns, and
// Update's dt counts it down.
constexpr float kComputerThinksLeast = 3.5f;
constexpr float kComputerThinksMost = 5.5f;

// Dereferences unchecked, so the handle must name a live TicTacToeCell.
TicTacToeCell& TicTacToeCellOf(const Handle& cell)
{
    return *ObjectAs<TicTacToeCell>(cell);
}

// An object without a descriptor counts as order 0: as a zone it goes to the Indians, as a cell it
// sorts among the first.
int32_t TicTacToePlacedOrder(const GameObject& object)
{
    return object.instanceDescriptor != nullptr ? object.instanceDescriptor->Order : 0;
}

FanManager& TicTacToeFans(const Handle& manager)
{
    return *ObjectAs<FanManager>(manager);
}

} // namespace

TicTacToeGame::TicTacToeGame()
{
    Init();
}

TicTacToeGame::~TicTacToeGame() = default;

void TicTacToeGame::Init()
{
    lines.SetGrowBy(16);
    fanManager = New<FanManager>();
    running = false;
    columns = 5;
    rows = 5;
    // The player opens the first round: OnStartBannerDone enables the cells without calling
    // SwitchTurn, so this value still holds when the first piece is evaluated.
    turn = 1;
    bot = NewTicTacToeBot(Level::SelectedMode());
    leavingCount = 0;
    roundsWon = 0;
    roundsToWin = 2;
    roundsLost = 0;
}

void TicTacToeGame::Start()
{
    Array<Handle> found;
    Array<Handle> kelvorZones;
    Array<Handle> indianZones;
    for (const Handle& object : Level::Current()->objects) {
        if (ObjectAs<TicTacToeCell>(object) != nullptr) {
            found.Add(object);
        } else if (const auto* zone = ObjectAs<TicTacToeSpawnZone>(object)) {
            (TicTacToePlacedOrder(*zone) != 0 ? kelvorZones : indianZones).Add(object);
        }
    }
    // The fans get their zones even when the cell count below is wrong; only the game itself then
    // stays off.
    TicTacToeFans(fanManager).Start(kelvorZones, indianZones);
    // With any count but 25 the cells array stays empty, IsValid stays false, and Activate and
    // EvaluateBoard return at once.
    if (found.Count() != columns * rows) {
        return;
    }
    SortCells(found, kelvorZones, indianZones);
    BuildLines();
}

// Selection by placed order: each pass moves the lowest remaining cell from found to the next
// slot, so found ends empty and must come in with columns * rows entries. Of equal orders the one
// found first wins. Slot 7 becomes column 2, row 1.
void TicTacToeGame::SortCells(Array<Handle>& found, const Array<Handle>& kelvorZones,
                              const Array<Handle>& indianZones)
{
    cells.Resize(columns * rows);
    for (int32_t n = 0; n < columns * rows; ++n) {
        int32_t first = 0;
        for (int32_t i = 1; i < found.Count(); ++i) {
            if (TicTacToePlacedOrder(*ObjectOf(found.At(i))) <
                TicTacToePlacedOrder(*ObjectOf(found.At(first)))) {
                first = i;
            }
        }
        cells.At(n) = found.At(first);
        TicTacToeCell& cell = TicTacToeCellOf(found.At(first));
        cell.column = n % columns;
        cell.row = n / columns;
        for (const Handle& zone : kelvorZones) {
            cell.kelvorZones.Add(zone);
        }
        for (const Handle& zone : indianZones) {
            cell.indianZones.Add(zone);
        }
        found.RemoveAt(first);
    }
}

// The board's lines hold cell indices, which mean something only once SortCells has put the cells
// in row order; hence the order of calls in Start.
void TicTacToeGame::BuildLines()
{
    for (const TicTacToeBoard::Line& cellsOfLine : TicTacToeBoard::Lines()) {
        Array<Handle> line;
        for (const int32_t n : cellsOfLine) {
            line.Add(cells.At(n));
        }
        lines.Add(line);
    }
}

bool TicTacToeGame::IsValid()
{
    return columns * rows == cells.Count();
}

// The inverse of the numbering in SortCells: column 2, row 1 gives 2 + 1 * 5 = 7. A place off the
// board gives an empty handle, so neighbours can be asked for without checking the edges first.
Handle TicTacToeGame::GetCell(int32_t column, int32_t row) const
{
    if (column < 0 || column >= columns || row < 0 || row >= rows) {
        return {};
    }
    return cells.At(column + row * columns);
}

void TicTacToeGame::Update(float dt)
{
    if (auto* goal = ObjectAs<GoalItem>(LevelGoal(kGoal))) {
        // Activate sets running, which keeps this from opening a second dialog on the next frame.
        if (!running && goal->IsGroupCompleted() && !goal->IsCompleted()) {
            Activate();
        }
    }
    ComputerMoves(dt);
}

// Counts the pause down over the frames, then makes one move. With 0.01 left and a dt of 0.02 the
// time drops to -0.01, and the move comes on the next call.
void TicTacToeGame::ComputerMoves(float dt)
{
    if (turn != -1 || thinkTime == kNoMove) {
        return;
    }
    if (thinkTime > 0.0f) {
        thinkTime -= dt;
        return;
    }
    // Cleared before the move, so the bot moves once per turn; SwitchTurn sets the next pause.
    thinkTime = kNoMove;
    const Handle cell = ObjectAs<TicTacToeBot>(bot)->Move(Handle(ownIndex));
    TicTacToeCellOf(cell).PlaceZero();
    // The banner may have ended during the pause, so it is looked up again here.
    if (auto* shown = ObjectAs<TicTacToeAnounce>(banner)) {
        shown->fast = true;
    }
}

void TicTacToeGame::Activate()
{
    if (!IsValid() || running) {
        return;
    }
    running = true;
    const HandleOf<NPCDialogDunmeli> dialog(NewNPCDialogDunmeli(String("new_level20_1.anm2")));
    dialog->onClosed = Delegate(ownIndex, &TicTacToeGame::OnIntroClosed);
    // It opens by itself as the last goal before it is reached, often under
    // a click the player has begun: it waits until he rests.
    Level::Current()->OpenWhenAtRest(dialog);
}

void TicTacToeGame::OnIntroClosed(Handle /*dialog*/)
{
    TicTacToeFans(fanManager).InviteFans();
    Announce(kStarted);
    // Announce has just replaced banner, so the callback must be attached after it; attached
    // earlier it would go to the previous banner.
    ObjectAs<TicTacToeAnounce>(banner)->onFinished =
        Delegate(ownIndex, &TicTacToeGame::OnStartBannerDone);
}

void TicTacToeGame::OnStartBannerDone(Handle /*banner*/)
{
    EnableCells();
}

void TicTacToeGame::Stop()
{
    if (running) {
        running = false;
    }
}

// Adds 99 to the goal at once, where a won round adds 1. It leaves running, the board and the
// round counts as they are.
void TicTacToeGame::Finish()
{
    if (auto* goal = ObjectAs<GoalItem>(LevelGoal(kGoal))) {
        goal->AddProgress(99, Level::Current()->mainBuilding);
    }
    skipped = true;
}

void TicTacToeGame::EnableCells()
{
    SetClickable(true);
}

void TicTacToeGame::DisableCells()
{
    SetClickable(false);
}

void TicTacToeGame::SetClickable(bool clickable)
{
    for (const Handle& cell : cells) {
        TicTacToeCellOf(cell).clickable = clickable;
    }
}

void TicTacToeGame::Announce(int32_t kind)
{
    banner = New<TicTacToeAnounce>(kind);
}

// Returns the piece of a completed line, kFullBoard when no cell is empty, or 0 while the round
// goes on. EvaluateBoard tells the cases apart by this value alone, so kFullBoard must differ from
// 0 and from both pieces. The line argument is filled only on a win.
int32_t TicTacToeGame::CheckLines(Array<Handle>& line) const
{
    int32_t result = kFullBoard;
    for (const Handle& cell : cells) {
        if (TicTacToeCellOf(cell).piece == 0) {
            result = 0;
            break;
        }
    }
    // Lines are tested after the full-board check and override it: a last piece that fills the
    // board and completes a line is a win, not a draw. If it completes two lines, the first in the
    // list is reported.
    for (const Array<Handle>& candidate : lines) {
        const int32_t piece = TicTacToeCellOf(candidate.At(0)).piece;
        bool complete = piece != 0;
        for (int32_t i = 1; complete && i < candidate.Count(); ++i) {
            complete = TicTacToeCellOf(candidate.At(i)).piece == piece;
        }
        if (complete) {
            line.Clear();
            for (const Handle& cell : candidate) {
                line.Add(cell);
            }
            return piece;
        }
    }
    return result;
}

// Call it once per placed piece: while the round is undecided every call flips the turn, and a
// second call on a finished board would count the round twice.
void TicTacToeGame::EvaluateBoard()
{
    if (!running || !IsValid()) {
        return;
    }
    Array<Handle> line;
    const int32_t result = CheckLines(line);
    if (result == 0) {
        SwitchTurn();
    } else if (result == kFullBoard) {
        EndInDraw();
    } else {
        EndInWin(result, line);
    }
}

void TicTacToeGame::SwitchTurn()
{
    turn = turn < 0 ? 1 : -1;
    if (turn == -1) {
        // Closes the board during the computer's pause, so the player cannot place a piece out of
        // turn.
        DisableCells();
        thinkTime = Random::Float(kComputerThinksLeast, kComputerThinksMost);
        Announce(kComputersTurn);
    } else {
        EnableCells();
        Announce(kPlayersTurn);
    }
}

void TicTacToeGame::EndInDraw()
{
    for (const Handle& cell : cells) {
        if (TicTacToeCellOf(cell).piece != 0) {
            TicTacToeCellOf(cell).LeaveAfterDraw();
        }
    }
    // The SwitchTurn in NextRound flips this to -1, so the computer opens the round after a draw.
    turn = 1;
    TicTacToeFans(fanManager).CalmAll();
    // A draw counts as a lost round, so it too can bring up the skip offer in NextRound.
    ++roundsLost;
    Announce(kDraw);
}

void TicTacToeGame::EndInWin(int32_t winner, const Array<Handle>& line)
{
    if (winner == 1) {
        PlayerWonRound();
    } else {
        ++roundsLost;
        TicTacToeFans(fanManager).CheerIndians();
        Announce(kComputerWon);
    }
    for (const Handle& cell : line) {
        TicTacToeCellOf(cell).LeaveWinningLine();
    }
    for (const Handle& cell : cells) {
        TicTacToeCell& other = TicTacToeCellOf(cell);
        // The pieces of the winning line have been sent off above; a second order to leave would
        // replace the first.
        if (other.piece == 0 || line.IndexOf(cell) >= 0) {
            continue;
        }
        if (other.piece == winner) {
            other.LeaveAsWinner();
        } else {
            other.LeaveAsLoser();
        }
    }
    // NextRound flips this, so the loser opens the next round: after a win by the player, 1
    // becomes -1 and the computer starts.
    turn = winner;
}

void TicTacToeGame::PlayerWonRound()
{
    ++roundsWon;
    if (auto* goal = ObjectAs<GoalItem>(LevelGoal(kGoal))) {
        goal->AddProgress(1, Level::Current()->mainBuilding);
    }
    // With two rounds to win, the first win gets the banner and fireworks; the second skips both,
    // withdraws the skip offer and lets all the fans cheer.
    if (roundsWon < roundsToWin) {
        TicTacToeFans(fanManager).CheerKelvors();
        Announce(kPlayerWon);
        LaunchFireworks();
        return;
    }
    if (auto* button = ObjectAs<TicTacToeSkipButton>(skipButton)) {
        button->shown = false;
    }
    TicTacToeFans(fanManager).CheerAll();
}

void TicTacToeGame::LaunchFireworks()
{
    for (const Firework::Area& area : Firework::kScreenAreas) {
        Firework::LaunchIn(area, kTicTacToeFireworkMostDelay);
    }
}

void TicTacToeGame::NextRound()
{
    if (roundsWon >= roundsToWin) {
        Stop();
        return;
    }
    // The offer comes after the first round not won. roundsLost can stay 1 over several rounds, as
    // in a loss followed by a win, and the handle test then prevents a second button.
    if (roundsLost == 1 && !skipButton) {
        skipButton = New<TicTacToeSkipButton>();
        Level::Current()->AddObject(skipButton);
        ObjectAs<TicTacToeSkipButton>(skipButton)->shown = true;
    }
    for (const Handle& cell : cells) {
        TicTacToeCell& reset = TicTacToeCellOf(cell);
        reset.workProgress = -1.0f;
        reset.piece = 0;
        reset.pressed = false;
        reset.pieceShown = false;
        reset.clickable = true;
    }
    // EvaluateBoard returns at once unless running is set. On the emptied board CheckLines gives
    // 0, so the call ends in SwitchTurn, which closes the cells again if the computer opens.
    running = true;
    EvaluateBoard();
}

} // namespace Game
