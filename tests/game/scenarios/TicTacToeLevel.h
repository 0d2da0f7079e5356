#pragma once

// Level 1's grass with its main building and the tic-tac-toe game on (the
// level record's mini-game), goal 90 counting to 2, and a board of cells and
// spawn zones that a test adds before it starts the game again.

#include "../buildings/QuestLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "framework/render/FormattedText.h"
#include "npcs/NPCDialogDunmeli.h"
#include "scenarios/TicTacToeAnounce.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"
#include "scenarios/TicTacToeSpawnZone.h"

#include <array>
#include <deque>
#include <string>

namespace tictactoetest {

class TicTacToeLevel : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = kMainBuilding;
        levelMetadata = R"(<simplefield name="MiniGame" value="TicTacToe"/>)";
        QuestLevel::SetUp();
        SetGoal(Game::TicTacToeGame::kGoal, 2);
    }

    static Game::TicTacToeGame& TheGame()
    {
        return *Game::ObjectAs<Game::TicTacToeGame>(Level().miniGame);
    }
    // A cell or zone placed with that "order", on the level.
    template <class T> T& Place(int32_t order)
    {
        Game::GameObjectEditor& record = placed.emplace_back();
        record.Order = order;
        HandleOf<T> object = New<T>();
        object->instanceDescriptor = &record;
        Level().AddObject(object);
        return *object;
    }
    // `count` cells in reverse board order, a kelvor zone and an Indian
    // zone; then the game's Start.
    void PlaceBoard(int32_t count = 25)
    {
        for (int32_t n = count - 1; n >= 0; --n) {
            Place<Game::TicTacToeCell>(n);
        }
        Place<Game::TicTacToeSpawnZone>(1);
        Place<Game::TicTacToeSpawnZone>(0);
        TheGame().Start();
    }
    static Game::TicTacToeCell& Cell(int32_t column, int32_t row)
    {
        return *Game::ObjectAs<Game::TicTacToeCell>(TheGame().GetCell(column, row));
    }
    // Rows of 'x', 'o' and '.', row 0 first.
    static void SetBoard(const std::string& board)
    {
        for (int32_t n = 0; n < 25; ++n) {
            const char piece = board.at(static_cast<size_t>(n));
            Cell(n % 5, n / 5).piece = piece == 'x' ? 1 : (piece == 'o' ? -1 : 0);
        }
    }
    // The kind whose text the newest banner shows, or -1.
    static int32_t BannerKind()
    {
        const auto* banner = Game::ObjectAs<Game::TicTacToeAnounce>(TheGame().banner);
        const auto* shown = Game::ObjectAs<Game::FormattedText>(banner->text);
        const std::array<const char*, 6> keys{"kelvors turn", "indians turn", "kelvors win",
                                              "indiands win", "draw",         "game started"};
        for (size_t kind = 0; kind < keys.size(); ++kind) {
            const Game::FormattedText text(gGame->stringsInfo.GetString(String(keys.at(kind))),
                                           shown->font);
            if (text.width == shown->width && text.glyphs.Count() == shown->glyphs.Count()) {
                return static_cast<int32_t>(kind);
            }
        }
        return -1;
    }
    // The intro played to its end and the start banner gone: the player's
    // turn with the cells open.
    void OpenMatch()
    {
        ASSERT_TRUE(StepUntil(3, [] { return !ObjectsOf<Game::NPCDialogDunmeli>().empty(); }));
        for (Game::NPCDialogDunmeli* intro : ObjectsOf<Game::NPCDialogDunmeli>()) {
            intro->skipRequested = true;
        }
        Step();
        auto& banner = *Game::ObjectAs<Game::TicTacToeAnounce>(TheGame().banner);
        banner.onFinished.Invoke(TheGame().banner);
    }

    std::deque<Game::GameObjectEditor> placed;
};

} // namespace tictactoetest
