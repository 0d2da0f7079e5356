#pragma once

#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "npcs/NPCDialogDunmeli.h"

namespace Game {

// The comics that offers to skip the tic-tac-toe game: it stays open until
// the player chooses, then plays the comics of the choice with the standard
// buttons and closes as any conversation does.
class TicTacToeSkipDialog : public NPCDialogDunmeli {
public:
    static constexpr FloatPoint kSkipChoiceAt{530.0f, 475.0f};
    static constexpr FloatPoint kContinueChoiceAt{230.0f, 475.0f};

    TicTacToeSkipDialog();
    ~TicTacToeSkipDialog() override;

    void Init();
    void Update(float dt) override;
    void OnSkipChosen(Handle button);
    void OnContinueChosen(Handle button);
    void ShowStandardButtons();

    bool choiceMade = false;
    HandleOf<Button> skipChoice;
    HandleOf<Button> continueChoice;

private:
    HandleOf<Button> AddChoice(const FloatPoint& at, const char* caption, Delegate click);
};

} // namespace Game
