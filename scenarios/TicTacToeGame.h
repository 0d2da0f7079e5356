#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "scenarios/MiniGame.h"

#include <cstdint>

namespace Game {

// The tic-tac-toe match of a level: the player's crosses against the
// computer's zeros on the level's 25 placed cells, four in a line win a
// round, two rounds won complete goal 90. The loser of a round (the computer
// after a draw) opens the next one. After the first round not won a skip
// button is offered; skipping completes the goal for a star.
class TicTacToeGame : public MiniGame {
public:
    static constexpr int32_t kGoal = 90;
    static constexpr int32_t kLineLength = 4;
    // thinkTime while no computer move is due.
    static constexpr float kNoMove = -99.0f;
    // CheckLines on a board without an empty cell.
    static constexpr int32_t kFullBoard = 99;
    // The banners the game shows.
    enum BannerKind : int32_t {
        kPlayersTurn = 0,
        kComputersTurn = 1,
        kPlayerWon = 2,
        kComputerWon = 3,
        kDraw = 4,
        kStarted = 5,
    };

    TicTacToeGame();
    ~TicTacToeGame() override;

    void Init();
    void Start() override;
    bool IsValid() override;
    void Activate() override;
    void Stop() override;
    void Finish() override;
    void Update(float dt) override;

    // Judges the board once a person has reached its cell, and opens a round.
    void EvaluateBoard();
    void NextRound();
    Handle GetCell(int32_t column, int32_t row) const;
    void EnableCells();
    void DisableCells();
    // 99 for a full board, else 0; then the piece of the first complete
    // line, whose cells go to `line`.
    int32_t CheckLines(Array<Handle>& line) const;

    void OnIntroClosed(Handle dialog);
    void OnStartBannerDone(Handle banner);

    bool running = false;
    bool skipped = false;
    int32_t roundsWon = 0;
    int32_t roundsLost = 0;
    int32_t columns = 5;
    int32_t rows = 5;
    Array<Handle> cells;
    Array<Array<Handle>> lines;
    Handle bot;
    float thinkTime = kNoMove;
    int32_t turn = 1;
    int32_t leavingCount = 0;
    Handle fanManager;
    int32_t roundsToWin = 2;
    Handle banner;
    Handle skipButton;

private:
    void SortCells(Array<Handle>& found, const Array<Handle>& kelvorZones,
                   const Array<Handle>& indianZones);
    void BuildLines();
    void SetClickable(bool clickable);
    void Announce(int32_t kind);
    void SwitchTurn();
    void EndInDraw();
    void EndInWin(int32_t winner, const Array<Handle>& line);
    void PlayerWonRound();
    void LaunchFireworks();
    void ComputerMoves(float dt);
};

} // namespace Game
