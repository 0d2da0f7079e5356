#pragma once

#include "flow/GameScreen.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/WindowFramePieces.h"
#include "objects/Animation.h"

namespace Game {

// The main menu: six buttons on a framed panel, the greeting of the current
// profile in a banner rising from the bottom edge, and the pictures of the
// comics reached so far. Without a profile it asks for the first one, once.
class MainMenu : public GameScreen {
public:
    MainMenu();
    ~MainMenu() override;

    // The greeting is built once here; the profile dialogs rewrite it.
    void Init();
    // The comics pictures anew from the selected mode's stats; a picture
    // unlocked since the last visit fades in and is recorded as shown.
    void RefreshComics(bool save);
    // "hello player" and the name, re-centred; the y stays.
    void SetGreeting(const WString& name);

    void OnPlay(Handle button);
    void OnProfiles(Handle button);
    void OnMode(Handle button);
    void OnOptions(Handle button);
    void OnScores(Handle button);
    void OnExit(Handle button);
    void OnExitConfirmed(Handle button);

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The menu the controller keeps, when it is alive.
    static MainMenu* Current();

    Handle optionsDialog;
    // NewPlayerDialog adds a new profile to this dialog's list.
    Handle profilesDialog;
    Handle modeDialog;
    HandleOf<Label> greeting;
    HandleOf<Animation> background;
    WindowFramePieces framePieces;
    HandleOf<Button> playButton;
    Handle scoresDialog;
    Handle newPlayerDialog;
    float panelHeight = 0.0f;

private:
    void AddGreeting();
    // Centred, one line, each glyph over a white highlight.
    void PlaceGreeting(const WString& text);
    void AddSunshine();
    void AddLogo();
    void AddButtons();
    // The dialog in field, made by make on first use, gets the focus and shows.
    void OpenDialog(Handle& field, Handle (*make)());
    void DrawBackground(Renderer* renderer);
    void DrawBanner(Renderer* renderer);
};

} // namespace Game
