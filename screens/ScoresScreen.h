#pragma once

#include "flow/GameScreen.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "gui/Button.h"
#include "gui/Label.h"

namespace Game {

// The two lists of the scores file, one page each, read once when the screen
// is made; nothing writes the file.
class ScoresScreen : public GameScreen {
public:
    ScoresScreen();
    ~ScoresScreen() override = default;

    void Init();
    void LoadScores();
    // The screen's objects replaced by the header, the title, the rows and
    // the three buttons.
    void BuildPage(const Array<Handle>& list, const WString& titleText);
    void OnBack(Handle button);
    void OnForward(Handle button);
    // Back to the main menu.
    void OnOk(Handle button);

    Array<Handle> normalList;
    Array<Handle> relaxList;
    HandleOf<Button> backButton;
    HandleOf<Button> okButton;
    HandleOf<Button> forwardButton;
    HandleOf<Label> header;
    HandleOf<Label> title;
    float sideMargin = 50.0f;
    float topMargin = 25.0f;

private:
    HandleOf<Label> AddLabel(const WString& text, Color colour);
    HandleOf<Button> AddButton(const WString& caption, void (ScoresScreen::*onClick)(Handle));
};

} // namespace Game
