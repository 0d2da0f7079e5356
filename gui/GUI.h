// STAND-IN until the in-level interface bar is built: the five counters, the
// goals panel, the demolition mode, the pause menu that the level and the
// Escape key use, the count of blinks each resource icon was asked for, and
// the menu button, shop and bonus bar the level's input reads.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/GoalsPanel.h"
#include "objects/GameObject.h"
#include "objects/ValueObject.h"

#include <array>
#include <cstdint>

namespace Game {

// The in-level interface bar of a level screen.
class GUI : public GameObject {
public:
    // Makes the counters, whose labels join the level's screen, and the
    // goals panel on the level's screen.
    explicit GUI(Handle level);

    // Makes the pause menu on first use and adds it to the current screen,
    // then shows it when hidden and hides it when shown. The sender goes.
    void TogglePauseMenu(Handle sender);
    // The counters' start amounts, the goal line in its order, and the time
    // limit and star times (hardcore's in hardcore) from the current level's
    // row.
    void ResetForLevel();
    // Starts the blink of the icons whose flags are set.
    void BlinkResourceIcons(bool food, bool wood, bool stone, bool silver, bool people);
    void Update(float dt) override;

    // Clears the button's pressed look and the mode.
    void EndDemolitionMode();

    Handle pauseMenu;
    Handle demolitionButton;
    Handle menuButton;
    Handle shopDialog;
    Handle bonusBar;
    // The arrow at the demolition button that a burnt-out building shows.
    Handle demolitionTip;
    bool demolitionMode = false;
    HandleOf<ValueObject> food;
    HandleOf<ValueObject> wood;
    HandleOf<ValueObject> stone;
    HandleOf<ValueObject> silver;
    HandleOf<ValueObject> people;
    HandleOf<GoalsPanel> goalsPanel;
    // Blinks started per icon: food, wood, stone, silver, people.
    std::array<int32_t, 5> blinks{};
};

} // namespace Game
