// STAND-IN until the menus are built: the main menu's window of widgets, a
// name field, a check box, a list of three names, a slider, a loading bar
// that fills again and again, and buttons to play or leave; Esc asks whether
// to quit.
#pragma once

#include "framework/core/HandleOf.h"
#include "gui/CheckBox.h"
#include "gui/Dialog.h"
#include "gui/ListView.h"
#include "gui/ProgressBar.h"
#include "gui/Slider.h"
#include "gui/TextBox.h"

namespace Game {

class GuiDemoDialog : public Dialog {
public:
    GuiDemoDialog();

    // Esc asks the quit question.
    void OnKeyDown(int32_t key, int32_t flags) override;
    void Update(float dt) override;

    void OnPlay(Handle button);
    void OnExit(Handle button);
    void OnExitConfirmed(Handle button);

    HandleOf<TextBox> name;
    HandleOf<CheckBox> music;
    HandleOf<ListView> names;
    HandleOf<Slider> volume;
    HandleOf<ProgressBar> loading;
    float time = 0.0f;

private:
    void AddLabel(const char16_t* text, float left, float top);
    void AddButton(const char16_t* caption, float left, void (GuiDemoDialog::*onClick)(Handle));
};

} // namespace Game
