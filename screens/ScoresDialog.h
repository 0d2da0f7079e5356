#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatRect.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/Label.h"
#include "objects/Animation.h"

#include <array>
#include <cstdint>

namespace Game {

// The local profiles ranked by their experience in one mode, ten rows, with
// side buttons that step through the modes. The table is built only when the
// dialog is made and when the mode changes.
class ScoresDialog : public Dialog {
public:
    static constexpr int32_t kRows = 10;

    ScoresDialog();
    ~ScoresDialog() override = default;

    void Init();
    void ShowMode(int32_t newMode);
    void BuildTable();
    void OnPreviousMode(Handle button);
    void OnNextMode(Handle button);
    void OnOk(Handle button);

    // The table's frame behind the rows.
    void DrawBackground(Renderer* renderer) override;
    // Enter and Esc close it.
    void OnKeyDown(int32_t key, int32_t flags) override;

    HandleOf<Animation> fieldCorner;
    HandleOf<Animation> fieldBorder;
    HandleOf<Animation> fieldBackground;
    std::array<HandleOf<Label>, kRows> nameLabels;
    std::array<HandleOf<Label>, kRows> scoreLabels;
    HandleOf<Button> nextModeButton;
    HandleOf<Button> previousModeButton;
    HandleOf<Label> header;
    HandleOf<Label> relaxTitle;
    HandleOf<Label> normalTitle;
    HandleOf<Label> hardcoreTitle;
    FloatRect textField{50.0f, 135.0f, 475.0f, 275.0f};
    int32_t mode = 1;

    HandleOf<Button> okButton;

private:
    HandleOf<Label> AddTitle(const char* key);
    // The current profile's mode; normal when it has none of the three.
    static int32_t StartMode();
};

} // namespace Game
