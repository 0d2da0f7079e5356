/*
 * Builds the widgets of a level's interface, hands them to the screen and keeps them current on
 * each tick. Init fills the handles that Update, the blink and CoveringControls use without a null
 * check, so it has to run before them; the pause menu alone is made later, on first use. Update
 * places the corner buttons, advances the four resource counters, aims and advances the people
 * counter, then steps the icon blink. The five resource icons keep one order throughout: food,
 * wood, stone, silver, people.
 */
#include "gui/GUI.h"

#include "buildings/MainBuilding.h"
#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Widescreen.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/Player.h"
#include "gui/WidgetStyle.h"
#include "hud/ExtraWorkerBonus.h"
#include "hud/FreezeTimeBonus.h"
#include "hud/ResourcesGenerationSpeedBonus.h"
#include "hud/ResourcesX2Bonus.h"
#include "hud/SpeedBonus.h"
#include "hud/WorkSpeedBonus.h"
#include "metadata/Metadata.h"
#include "units/people/Human.h"

namespace Game {

namespace {

// The resource panel is stacked by these values: board 100, icons 101, overlay 102, counters 103.
// Keep them distinct, because widgets of equal depth are settled by the order in which they were
// added.
constexpr int32_t kCornerButtonLayer = 120;
constexpr int32_t kPanelLayer = 100;
constexpr int32_t kIconLayer = 101;
constexpr int32_t kIconFrameLayer = 102;
constexpr int32_t kCounterLayer = 103;
constexpr float kVirtualWidth = 1024.0f;
// Turns seconds into blink phase: a tick of 0.1 s hands a step of 0.3 to StepBlinkPulse.
constexpr float kBlinkRate = 3.0f;

// Gives each bonus class a plain function of one signature, so that the makers can stand in a
// table of pointers.
template <class T> Handle NewBonusOf()
{
    return New<T>();
}

// The bonus makers by kind, 1 first.
constexpr Handle (*kBonusMakers[])() = {
    NewBonusOf<SpeedBonus>,
    NewBonusOf<WorkSpeedBonus>,
    NewBonusOf<ResourcesGenerationSpeedBonus>,
    NewBonusOf<ResourcesX2Bonus>,
    NewBonusOf<ExtraWorkerBonus>,
    NewBonusOf<FreezeTimeBonus>,
};

// The level's bonus list of the mode; none for a mode outside 0..2.
const MetadataNative::MetaList<MetadataNative::LevelBonus>* BonusListOf(int32_t mode)
{
    MetadataNative::Level& level = MetadataNative::Metadata::Instance()->Level;
    switch (mode) {
    case 0:
        return &level.BonusesRelax;
    case 1:
        return &level.Bonuses;
    case 2:
        return &level.BonusesHardcore;
    default:
        return nullptr;
    }
}

// Init keeps the result for the board and drops it for the overlay, which nothing here changes
// afterwards.
HandleOf<AnimationObject> AddImage(const Handle& screen, const char* path, int32_t layer)
{
    HandleOf<AnimationObject> image = New<AnimationObject>(path);
    GameScreen::Add(screen, image);
    image->layer = layer;
    return image;
}

// The counter starts without its amount: ResetForLevel writes base from the level's row.
HandleOf<ValueObject> NewCounter(const Handle& screen, const char* name)
{
    HandleOf<ValueObject> counter =
        New<ValueObject>(screen, 0, gGame->defaultFont, name, kCounterLayer);
    counter->delta.duration = 0.0f;
    return counter;
}

// Eases from where the tween stands to the new end, keeping its duration.
void RetargetTween(Tween& tween, float end)
{
    // FollowPeople calls this on each tick, so an unchanged end must leave the tween alone;
    // resetting t each time would hold it at its start. A tween from 2 to 5 that stands at 3 when
    // the end becomes 6 goes on from 3 to 6. GetValue is read before t and end are overwritten.
    if (tween.end != end) {
        tween.start = tween.GetValue();
        tween.t = 0.0f;
        tween.end = end;
    }
}

} // namespace

// Callers must test the result: there may be no current level, or its hud may not be a GUI.
GUI* GUI::OfCurrentLevel()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
}

GUI::GUI(Handle screen)
{
    Init(screen);
}

void GUI::Init(Handle screen)
{
    shopDialog = New<ShopDialog>();
    GameScreen::Add(screen, shopDialog);
    menuButton = New<Button>(String("data\\images\\gui\\menu_button"), false, false);
    // The handler is bound through this object's table index, not through a pointer.
    menuButton->onClick = Delegate(ownIndex, &GUI::TogglePauseMenu);
    menuButton->layer = kCornerButtonLayer;
    GameScreen::Add(screen, menuButton);
    demolitionButton = New<Button>(String("data\\images\\gui\\demolition_button"), true, false);
    demolitionButton->onClick = Delegate(ownIndex, &GUI::OnDemolitionButton);
    demolitionButton->layer = kCornerButtonLayer;
    GameScreen::Add(screen, demolitionButton);
    demolitionMode = false;
    demolitionArrow = New<DemolitionButtonArrowTip>();
    // The arrow goes to gGame->currentLevel, unlike its neighbours, which go to the screen passed
    // in, so that level has to be set by the time Init runs.
    GameScreen::Add(gGame->currentLevel, demolitionArrow);
    CreateBonuses(screen);
    goalsPanel = New<GoalsPanel>();
    goalsPanel->layer = kPanelLayer;
    GameScreen::Add(screen, goalsPanel);
    resourceBar = AddImage(screen, "Data\\Images\\GUI\\resources", kPanelLayer);
    // Paired by index with icons below; a new icon needs its entry at the same place in both, and
    // in Icons().
    const char* iconPaths[] = {"Data\\Images\\GUI\\resource_icons\\blank_food",
                               "Data\\Images\\GUI\\resource_icons\\blank_wood",
                               "Data\\Images\\GUI\\resource_icons\\blank_stone",
                               "Data\\Images\\GUI\\resource_icons\\blank_silver",
                               "Data\\Images\\GUI\\resource_icons\\blank_peoples"};
    HandleOf<AnimationObject>* icons[] = {&foodIcon, &woodIcon, &stoneIcon, &silverIcon,
                                          &peopleIcon};
    // hoverHighlight doubles as the mark of a blinking icon, so it starts cleared.
    for (size_t i = 0; i < std::size(icons); ++i) {
        *icons[i] = New<AnimationObject>(iconPaths[i]);
        (*icons[i])->hoverHighlight = false;
    }
    // A negative phase means idle. Starting at 0 would make StepBlink run a blink that nobody
    // asked for.
    blinkPhase = -1.0f;
    blinkCount = 0;
    blinkRising = false;
    for (HandleOf<AnimationObject>* icon : icons) {
        GameScreen::Add(screen, *icon);
        (*icon)->layer = kIconLayer;
    }
    AddImage(screen, "Data\\Images\\GUI\\resources_icons", kIconFrameLayer);
    food = NewCounter(screen, "Level\\GUI\\MealValue");
    wood = NewCounter(screen, "Level\\GUI\\WoodValue");
    stone = NewCounter(screen, "Level\\GUI\\StoneValue");
    silver = NewCounter(screen, "Level\\GUI\\SilverValue");
    // The total starts at the number of workers in the main building, or at 1 when the screen is
    // no level or has no such building. FollowPeople retargets it once there is one.
    const Level* level = ObjectAs<Level>(screen);
    const auto* home = level != nullptr ? ObjectAs<MainBuilding>(level->mainBuilding) : nullptr;
    people = New<ValueObject>(screen, 0, home != nullptr ? home->workers.Count() : 1,
                              gGame->defaultFont, "Level\\GUI\\PeoplesValue", kCounterLayer);
    people->delta.duration = 0.0f;
}

// Needs the widgets from Init. The people counter is left out because FollowPeople derives it from
// the workers on each tick.
void GUI::ResetForLevel()
{
    const LevelInfo& row = Level::CurrentRow();
    food->base = row.FoodStart;
    wood->base = row.WoodStart;
    stone->base = row.StoneStart;
    silver->base = row.SilverStart;
    goalsPanel->SortItems();
    shopDialog->RefreshAllItems();
}

// Kinds count from 1 and the table from 0: kind 1 takes entry 0, kind 6 entry 5. The upper bound
// follows the table's size, so a maker appended there extends the range by itself.
Handle GUI::CreateBonus(int32_t kind)
{
    if (kind < 1 || kind > static_cast<int32_t>(std::size(kBonusMakers))) {
        return Handle();
    }
    return kBonusMakers[kind - 1]();
}

// Without a list the loop is skipped, but the bar is still made, over no bonuses, because
// CoveringControls dereferences bonusBar.
void GUI::CreateBonuses(Handle screen)
{
    const int32_t mode = Level::SelectedMode();
    const auto* list = BonusListOf(mode);
    if (list == nullptr) {
        LogPrintf("Bonuses: mode %d has no bonus list", mode);
    }
    // Each bonus takes its entry's offset as it is made, so an entry that
    // makes no bonus cannot shift the others.
    Array<Handle> made;
    for (int32_t i = 0; list != nullptr && i < list->Count(); ++i) {
        const MetadataNative::LevelBonus& entry = *list->At(i);
        const Handle bonus = CreateBonus(static_cast<int32_t>(entry.Bonus));
        // With three entries of which the second has an unknown kind, made ends up with the
        // bonuses of entries 0 and 2, each carrying its own offset.
        if (bonus.IsNull()) {
            LogPrintf("Bonuses: entry %d of kind %d skipped", i, static_cast<int32_t>(entry.Bonus));
            continue;
        }
        ObjectAs<Bonus>(bonus)->price = static_cast<float>(entry.TimeOffset);
        made.Add(bonus);
    }
    bonusBar = New<BonusBar>(made);
    GameScreen::Add(screen, bonusBar);
}

// The order must match the flags of BlinkResourceIcons, which compares the two index by index. The
// pointers are borrowed from the handles.
std::array<AnimationObject*, 5> GUI::Icons() const
{
    return {foodIcon.Get(), woodIcon.Get(), stoneIcon.Get(), silverIcon.Get(), peopleIcon.Get()};
}

void GUI::BlinkResourceIcons(bool food, bool wood, bool stone, bool silver, bool people)
{
    const bool asked[] = {food, wood, stone, silver, people};
    const std::array<AnimationObject*, 5> icons = Icons();
    bool same = true;
    for (size_t i = 0; i < icons.size(); ++i) {
        // The icons' own highlight flags serve as the record of what the running blink was asked
        // for.
        same = same && icons[i]->hoverHighlight == asked[i];
    }
    // A repeated request in mid-blink sets back just the count of cycles, so the blink lasts
    // longer without a jump in brightness. A phase of exactly 0 falls through to the restart,
    // which begins at 0 anyway.
    if (blinkPhase > 0.0f && same) {
        blinkCount = 0;
        return;
    }
    blinkPhase = 0.0f;
    blinkCount = 0;
    blinkRising = true;
    // Icons not asked for lose their flag here, so a request for wood during a food blink moves
    // the blink over to wood.
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->hoverHighlight = asked[i];
    }
}

void GUI::TogglePauseMenu(Handle)
{
    if (pauseMenu.IsNull()) {
        pauseMenu = New<PauseMenu>();
        GameScreen::Add(gGame->currentScreen, pauseMenu);
    }
    // The menu's own flag is the state; the GUI keeps no second copy that could drift from it.
    if (pauseMenu->shown) {
        pauseMenu->Hide();
    } else {
        pauseMenu->Show();
    }
}

// The mode flips even without a current level; the highlighting is the level's work and follows
// the state before the click.
void GUI::OnDemolitionButton(Handle)
{
    const bool wasOn = demolitionMode;
    demolitionMode = !wasOn;
    if (Level* level = Level::Current()) {
        if (wasOn) {
            level->ClearDemolishHighlight();
        } else {
            level->HighlightDemolishable();
        }
    }
}

// Ends the mode without a click on the button, so the button's look has to be put back by hand.
// The level's highlight is not touched here.
void GUI::EndDemolitionMode()
{
    demolitionButton->pressed = 0;
    demolitionButton->down = false;
    demolitionMode = false;
}

void GUI::Update(float dt)
{
    PlaceCornerButtons();
    for (ValueObject* counter : {food.Get(), wood.Get(), stone.Get(), silver.Get()}) {
        counter->Update(dt);
    }
    // The people counter stays out of the loop above so that new targets are set before it
    // advances, and show in the same tick.
    FollowPeople();
    people->Update(dt);
    StepBlink(dt);
}

// The view reaches gWidescreenOffset points beyond the virtual screen on both sides. With an
// offset of 100 and a button 80 wide, the menu button stands at -100 and the demolition button at
// 100 + 1024 - 80 = 1044, ending at 1124.
void GUI::PlaceCornerButtons()
{
    const auto offset = static_cast<float>(gWidescreenOffset);
    menuButton->x = -offset;
    menuButton->y = 0.0f;
    demolitionButton->x = offset + kVirtualWidth - demolitionButton->w;
    demolitionButton->y = 0.0f;
}

std::vector<GUI::CoveringControl> GUI::CoveringControls()
{
    // Positions are refreshed first, since the widescreen offset may have changed after the last
    // Update.
    PlaceCornerButtons();
    TimePanel& time = *goalsPanel->timePanel;
    time.UpdateBounds();
    const auto rectOf = [](const GameObject& control) {
        return FloatRect{control.x, control.y, control.w, control.h};
    };
    // Measures the picture as drawn: the object's position, plus the animation's offset, plus the
    // sprite's bounds within it. It needs an animation with a sprite.
    const auto pictureOf = [](const AnimationObject& control) {
        const FloatPoint offset = control.animation->Offset();
        const FloatRect& sprite = control.animation->sprite->bounds;
        return FloatRect{control.x + offset.x + sprite.x, control.y + offset.y + sprite.y,
                         sprite.width, sprite.height};
    };
    std::vector<CoveringControl> controls = {{"goal strip", goalsPanel->StripRect()},
                                             {"bonus bar", rectOf(*bonusBar)},
                                             {"time bar", rectOf(time)},
                                             {"resource bar", pictureOf(*resourceBar)},
                                             {"menu button", rectOf(*menuButton)},
                                             {"demolition button", rectOf(*demolitionButton)}};
    for (const HandleOf<Bonus>& bonus : bonusBar->bonuses) {
        controls.push_back({"bonus button", rectOf(*bonus->button)});
    }
    return controls;
}

// Without a main building the counter keeps its last targets. With 5 workers of whom 2 are busy,
// delta heads for 2 and total for 5; a unit that is no Human still counts in the total.
void GUI::FollowPeople()
{
    const Level* level = Level::Current();
    const auto* home = level != nullptr ? ObjectAs<MainBuilding>(level->mainBuilding) : nullptr;
    if (home == nullptr) {
        return;
    }
    int32_t busy = 0;
    for (const Handle& unit : home->workers) {
        const auto* human = ObjectAs<Human>(unit);
        busy += human != nullptr && human->busy ? 1 : 0;
    }
    RetargetTween(people->delta, static_cast<float>(busy));
    RetargetTween(people->total, static_cast<float>(home->workers.Count()));
}

void GUI::StepBlink(float dt)
{
    if (blinkPhase < 0.0f) {
        return;
    }
    // The pulse turns the phase negative when the blink is over, which is why the loop tests it
    // again. On that tick all five icons lose their highlight, and later ticks return above.
    StepBlinkPulse(blinkPhase, blinkRising, blinkCount, dt * kBlinkRate);
    for (AnimationObject* icon : Icons()) {
        if (blinkPhase < 0.0f) {
            icon->hoverHighlight = false;
        } else if (icon->hoverHighlight) {
            icon->hoverFade = blinkPhase;
        }
    }
}

} // namespace Game
