#pragma once

#include "framework/core/HandleOf.h"
#include "gui/Button.h"
#include "npcs/NPCDialogDunmeli.h"

namespace Game {

// The head hunter's first talk: a clip that ends in a choice between
// aggression and diplomacy, then the chosen answer's clip. Aggression lowers
// the gold to gather. Without a choice the dialog stays.
class HeadHunterDialog : public NPCDialogDunmeli {
public:
    static constexpr int32_t kGoldGoal = 96;

    HeadHunterDialog();

    void Init();
    void Update(float dt) override;
    // The choice buttons in, "next_animation" and "skip" out, or the other way.
    void ToggleChoiceButtons();
    void OnAggression(Handle button);
    void OnDiplomacy(Handle button);
    // Three quarters of a target, rounded half up.
    static int32_t AggressiveTarget(int32_t target);

    HandleOf<Button> aggressionButton;
    HandleOf<Button> diplomacyButton;
    bool choiceMade = false;
    HandleOf<Button> nextButton;
    HandleOf<Button> skipButton;

private:
    // The chosen answer's clip from its start.
    void PlayAnswer(const char* clip);
};

} // namespace Game
