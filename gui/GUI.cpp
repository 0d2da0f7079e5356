// STAND-IN until the in-level interface bar is built.
#include "gui/GUI.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/Player.h"
#include "gui/Button.h"
#include "hud/DemolitionButtonArrowTip.h"
#include "screens/PauseMenu.h"

namespace Game {

namespace {

// The interface's layers run from 100 up.
constexpr int32_t kPanelLayer = 100;
constexpr int32_t kCounterLayer = 102;

} // namespace

GUI::GUI(Handle level)
{
    layer = 100;
    const ResourceRef<Font>& font = gGame->defaultFont;
    food = New<ValueObject>(level, 0, font, "Level\\GUI\\MealValue", kCounterLayer);
    wood = New<ValueObject>(level, 0, font, "Level\\GUI\\WoodValue", kCounterLayer);
    stone = New<ValueObject>(level, 0, font, "Level\\GUI\\StoneValue", kCounterLayer);
    silver = New<ValueObject>(level, 0, font, "Level\\GUI\\SilverValue", kCounterLayer);
    people = New<ValueObject>(level, 0, 0, font, "Level\\GUI\\PeoplesValue", kCounterLayer);
    goalsPanel = New<GoalsPanel>();
    goalsPanel->layer = kPanelLayer;
    GameScreen::Add(level, goalsPanel);
    demolitionTip = GameScreen::Add(level, New<DemolitionButtonArrowTip>());
}

void GUI::ResetForLevel()
{
    const LevelInfo& row = Level::CurrentRow();
    food->base = row.FoodStart;
    wood->base = row.WoodStart;
    stone->base = row.StoneStart;
    silver->base = row.SilverStart;
    goalsPanel->SortItems();
    TimePanel& clock = *goalsPanel->timePanel;
    const bool hardcore = Level::SelectedMode() == Player::Hardcore;
    clock.timeLimit = hardcore ? row.Time3Hardcore : row.Time3;
    clock.starTime1 = hardcore ? row.Time1Hardcore : row.Time1;
    clock.starTime2 = hardcore ? row.Time2Hardcore : row.Time2;
}

void GUI::BlinkResourceIcons(bool food, bool wood, bool stone, bool silver, bool people)
{
    const bool asked[] = {food, wood, stone, silver, people};
    for (size_t i = 0; i < blinks.size(); ++i) {
        blinks[i] += asked[i] ? 1 : 0;
    }
}

void GUI::Update(float dt)
{
    for (ValueObject* counter : {food.Get(), wood.Get(), stone.Get(), silver.Get(), people.Get()}) {
        counter->Update(dt);
    }
}

void GUI::EndDemolitionMode()
{
    if (Button* button = ObjectAs<Button>(demolitionButton)) {
        button->pressed = 0;
        button->down = false;
    }
    demolitionMode = false;
}

void GUI::TogglePauseMenu(Handle)
{
    if (pauseMenu.IsNull()) {
        pauseMenu = GameScreen::Add(gGame->currentScreen, New<PauseMenu>());
    }
    auto* menu = ObjectAs<PauseMenu>(pauseMenu);
    if (menu->shown) {
        menu->Hide();
    } else {
        menu->Show();
    }
}

} // namespace Game
