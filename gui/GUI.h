#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatRect.h"
#include "gui/Button.h"
#include "hud/BonusBar.h"
#include "hud/DemolitionButtonArrowTip.h"
#include "hud/GoalsPanel.h"
#include "hud/ShopDialog.h"
#include "objects/AnimationObject.h"
#include "objects/GameObject.h"
#include "objects/ValueObject.h"
#include "screens/PauseMenu.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Game {

class LevelInfo;

// The in-level interface bar of a level screen: the resource panel with its
// counters and icons, the goals panel, the bonus bar, the shop, the pause
// menu and the two corner buttons. It draws nothing itself: each widget is
// an object of the screen.
class GUI : public GameObject {
public:
    // A control that covers the level, in virtual-screen points.
    struct CoveringControl {
        const char* name;
        FloatRect rect;
    };

    explicit GUI(Handle screen);
    ~GUI() override = default;

    // Builds every widget; later ones win ties of equal depth.
    void Init(Handle screen);
    // The counters' start amounts from the current level's row, then the
    // goals panel's order and the shop's items.
    void ResetForLevel();
    // A new bonus of kind 1..6; the null handle for any other kind.
    static Handle CreateBonus(int32_t kind);
    // The current level's interface bar; null outside a level.
    static GUI* OfCurrentLevel();
    // The bonuses of the level's list for the player's mode, and their bar.
    void CreateBonuses(Handle screen);
    // Starts (or, for the same icons, prolongs) the blink of the icons whose
    // flags are set.
    void BlinkResourceIcons(bool food, bool wood, bool stone, bool silver, bool people);
    // Makes the pause menu on first use, on the current screen, then shows
    // or hides it.
    // The controls over the level as they stand for the current widescreen
    // offset: the goal strip, the bonus bar and its buttons, the time bar, the
    // resource bar and the two corner buttons.
    std::vector<CoveringControl> CoveringControls();
    void TogglePauseMenu(Handle sender);
    void OnDemolitionButton(Handle sender);
    // Clears the button's pressed look and the mode.
    void EndDemolitionMode();
    void Update(float dt) override;

    HandleOf<ValueObject> food;
    HandleOf<ValueObject> wood;
    HandleOf<ValueObject> stone;
    HandleOf<ValueObject> silver;
    // Free units out of all units.
    HandleOf<ValueObject> people;
    HandleOf<GoalsPanel> goalsPanel;
    HandleOf<ShopDialog> shopDialog;
    HandleOf<PauseMenu> pauseMenu;
    HandleOf<Button> menuButton;
    HandleOf<Button> demolitionButton;
    bool demolitionMode = false;
    // A demolition was ordered in the demolition mode on this level.
    bool demolitionUsed = false;
    HandleOf<AnimationObject> foodIcon;
    HandleOf<AnimationObject> woodIcon;
    HandleOf<AnimationObject> stoneIcon;
    HandleOf<AnimationObject> silverIcon;
    HandleOf<AnimationObject> peopleIcon;
    // The board under the resource counters.
    HandleOf<AnimationObject> resourceBar;
    // Finished cycles of the current blink.
    int32_t blinkCount = 0;
    bool blinkRising = false;
    // 0..1; -1 while no blink runs.
    float blinkPhase = -1.0f;
    HandleOf<BonusBar> bonusBar;
    HandleOf<DemolitionButtonArrowTip> demolitionArrow;

private:
    // The time panel's limit and star times from the row (hardcore's in
    // hardcore), until the panel reads them itself.
    std::array<AnimationObject*, 5> Icons() const;
    void PlaceCornerButtons();
    void FollowPeople();
    void StepBlink(float dt);
};

} // namespace Game
