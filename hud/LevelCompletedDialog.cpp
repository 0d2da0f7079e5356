/*
 * Shows the result of a won level and stores it. Construction reads the stars from the time bar,
 * builds the rows, buttons and star slots, awards the experience, records the result and saves,
 * all before the window starts to drop. Update then moves the window and its star slots until it
 * lands; landing starts the time bar's counting and lets the two point labels count up from the
 * next update on. When both reach their totals, the counting sound gives way to one chosen by the
 * stars.
 */
#include "hud/LevelCompletedDialog.h"

#include "engine/sound/Sound.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "gamedata/LevelRecord.h"
#include "gamedata/Player.h"
#include "gui/FramePiece.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"
#include "hud/DropBounce.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelEndWindow.h"
#include "hud/TimePanel.h"
#include "npcs/LargeMenuButton.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr int32_t kCompletedEnter = 13;
constexpr float kCompletedWidth = 555.0f;
constexpr int32_t kStarSlotCount = 3;
constexpr float kStarSlotGap = 20.0f;
constexpr float kStarSlotY = 90.0f;
constexpr float kStarSlotDropY = 85.0f;
constexpr float kTimeRowY = 180.0f;
constexpr float kLevelPointsY = 235.0f;
constexpr float kTotalPointsY = 290.0f;
constexpr float kCaptionLeft = 62.0f + 30.0f;
constexpr int32_t kLevelsPerComic = 10;

// The time panel of the current level's goals panel; null without one.
TimePanel* TimeBar()
{
    // Every link is checked because callers have an answer for null: Init falls back to one star
    // and OnLanded leaves out the time bar's counting.
    const Level* level = LevelOfWindow();
    const auto* gui = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    if (gui == nullptr || !gui->goalsPanel) {
        return nullptr;
    }
    return gui->goalsPanel->timePanel.Get();
}

ExpirienceManager& Experience()
{
    return *ObjectAs<ExpirienceManager>(gGame->experience);
}

// Covers every value: 3 or more gives the third sound, 2 the second, and anything lower the first.
const char* StarSoundName(int32_t stars)
{
    if (stars >= 3) {
        return "game_star_3";
    }
    return stars == 2 ? "game_star_2" : "game_star_1";
}

} // namespace

LevelCompletedDialog::LevelCompletedDialog()
{
    Init();
}

// The steps depend on each other: the window's size and position come before the parts laid out
// within it, the separator is loaded before its position is worked out, and the stars are read
// before RecordResult uses them.
void LevelCompletedDialog::Init()
{
    x = Snap(234.5f);
    y = 134.0f;
    w = kCompletedWidth;
    h = 500.0f;
    textField = {Snap((kCompletedWidth - 430.0f) * 0.5f), 160.0f, 430.0f, 180.0f};
    const TimePanel* timeBar = TimeBar();
    stars = timeBar != nullptr ? timeBar->GetStars() : 1;
    const char* folder = "data\\images\\gui\\dialog_window\\";
    const auto load = [folder](const char* name) {
        return NewAnimation(String(folder) + String(name));
    };
    separator = load("separator_horizontal");
    textFieldCorner = load("text_field_corner");
    textFieldBorder = load("text_field_border");
    textFieldBackground = load("text_field_background");
    star = load("star");
    starSlot = load("star_slot");
    countingSample = ResourceRef<SoundSample>(Resources::GetSound(String("points_count")));
    separatorPosition = SeparatorPosition(*this, *separator);
    const Level* level = LevelOfWindow();
    const float playTime = level != nullptr ? level->elapsed : 0.0f;
    AddChildren(playTime);
    MakeStarSlots();
    RecordResult(playTime);
    StartWindowDrop(*this, drop);
    countingStarted = false;
    lightAlpha = 0.0f;
}

void LevelCompletedDialog::AddChildren(float playTime)
{
    AddWindowHeader(*this, "level completed header");
    // Passes the play time through TimePanel's own rounding and formatting, so this row follows
    // the same rules as the time bar.
    AddRow("level completed time", TimePanel::FormatTime(TimePanel::ShownSeconds(playTime)),
           kTimeRowY);
    // The points rows start at "0" and their labels are kept, because CountUp rewrites them after
    // the landing. The time row never changes, so its label is not kept.
    levelPointsLabel = AddRow("level completed points", WString(u"0"), kLevelPointsY);
    totalPointsLabel = AddRow("level completed points all", WString(u"0"), kTotalPointsY);
    AddCentredButton(
        *this, New<Button>(String("data\\images\\gui\\extra_large_menu_button"), false, false),
        "level completed next", 355.0f, Delegate(ownIndex, &LevelCompletedDialog::OnNext));
    AddCentredButton(*this, NewLargeMenuButton(), "level completed restart", 420.0f,
                     Delegate(ownIndex, &LevelCompletedDialog::OnRestart));
}

// Adds a caption at the left and a right-aligned value at the same height, and returns only the
// value, the part that may change later.
HandleOf<Label> LevelCompletedDialog::AddRow(const char* key, const WString& value, float y)
{
    HandleOf<Label> caption =
        New<Label>(LocalText(key), FontNamed("Data\\Fonts\\condara18bold.font"), Color::Black);
    caption->x = kCaptionLeft;
    caption->y = y;
    children.Add(caption);
    HandleOf<Label> shown = New<Label>(value, FontNamed("Data\\Fonts\\arial17.font"), Color::Black);
    AlignRight(*shown, y);
    children.Add(shown);
    return shown;
}

void LevelCompletedDialog::MakeStarSlots()
{
    // Makes all three slots whatever the number of stars earned.
    for (int32_t i = 0; i < kStarSlotCount; ++i) {
        starSlots.Add(New<LevelCompletedStarSlot>());
    }
    PlaceStarSlots(false);
}

void LevelCompletedDialog::PlaceStarSlots(bool dropping)
{
    // Built, the slots are rounded into place; during the drop they follow
    // the window cut to whole points, a little higher.
    const auto whole = [dropping](float value) {
        return dropping ? std::trunc(value) : Snap(value);
    };
    for (int32_t i = 0; i < starSlots.Count(); ++i) {
        LevelCompletedStarSlot& slot = *starSlots.At(i);
        // The row is the slots plus the two gaps between them. Slots 100 wide make a row of 340,
        // which leaves 107.5 on each side of the 555 wide window, so they stand at 107.5, 227.5
        // and 347.5 from its left edge before rounding.
        const float row = kStarSlotCount * slot.w + 2 * kStarSlotGap;
        slot.x = whole(x + (kCompletedWidth - row) * 0.5f +
                       static_cast<float>(i) * (slot.w + kStarSlotGap));
        slot.y = whole(y + (dropping ? kStarSlotDropY : kStarSlotY));
    }
}

void LevelCompletedDialog::RecordResult(float playTime)
{
    ExpirienceManager& experience = Experience();
    shownLevelPoints = 0;
    // Taken before the awards below, so the total starts counting from its value without this
    // level: a running total of 1000 with 150 from the level starts at 850.
    shownTotalPoints = experience.runningTotal - experience.levelTotal;
    // Every win earns this event; two or three stars add one more, and never both. The awards come
    // before the record because the level total is passed on to it.
    experience.AddExperience(String("event_level_completed"));
    if (stars == 3) {
        experience.AddExperience(String("event_level_brilliant"));
    } else if (stars == 2) {
        experience.AddExperience(String("event_level_good"));
    }
    auto* player = ObjectAs<Player>(gGame->currentPlayer);
    const Level* level = LevelOfWindow();
    if (player != nullptr && level != nullptr) {
        Array<int32_t> changed;
        RecordLevelResult(*player, level->levelNumber, stars, experience.levelTotal, playTime,
                          changed);
    }
    // Outside the check above, so the profiles are saved even when there is no player or level to
    // record.
    gGame->SavePlayers();
}

void LevelCompletedDialog::OnNext(Handle)
{
    const Level* level = LevelOfWindow();
    // Without a level the number is 0, which is divisible by ten, so the test below needs its
    // lower bound to send that case to the chapter map.
    const int32_t number = level != nullptr ? level->levelNumber : 0;
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    // Every tenth level up to the last chapter level leads to a comic: level 20 unlocks and opens
    // comic 2, while level 21 goes to the chapter map.
    if (number > 0 && number <= kLastChapterLevel && number % kLevelsPerComic == 0) {
        const int32_t comic = number / kLevelsPerComic;
        if (player != nullptr) {
            player->GetCurrentStats()->ComicsUnlocked.at(static_cast<size_t>(comic)) = true;
        }
        gGame->RequestScreen(ScreenCode::ChapterComic + comic);
    } else {
        gGame->RequestScreen(ScreenCode::ChapterMap);
    }
    // Comes after the unlock so that the save includes it.
    gGame->SavePlayers();
}

void LevelCompletedDialog::OnRestart(Handle)
{
    RestartLevel();
}

void LevelCompletedDialog::OnKeyDown(int32_t key, int32_t)
{
    if (key == kCompletedEnter) {
        // OnNext ignores its argument, so an empty handle can stand in for the button.
        OnNext(Handle());
    }
}

void LevelCompletedDialog::Show()
{
    Dialog::Show();
    HoldLevelTimers(true);
}

void LevelCompletedDialog::Hide()
{
    Dialog::Hide();
    HoldLevelTimers(false);
}

void LevelCompletedDialog::Update(float dt)
{
    Dialog::Update(dt);
    // The slots are kept in their own list and not among the children, so they are updated here,
    // moved by PlaceStarSlots and drawn by DrawOverlay.
    for (const HandleOf<LevelCompletedStarSlot>& slot : starSlots) {
        slot->Update(dt);
    }
    if (countingStarted) {
        // Rises by 3 per second, so it is full after a third of a second.
        lightAlpha = std::min(1.0f, lightAlpha + 3.0f * dt);
        UpdateCounters(dt);
    }
    // Once the drop has landed nothing below runs again, which keeps OnLanded to a single call.
    if (DropLanded(drop)) {
        return;
    }
    StepWindowDrop(*this, drop, dt);
    // The slots store screen positions, so they are placed again after each step of the window.
    PlaceStarSlots(true);
    if (DropLanded(drop)) {
        OnLanded();
    }
}

void LevelCompletedDialog::OnLanded()
{
    // Set before the checks, so the points still count up when there is no time bar or level.
    countingStarted = true;
    TimePanel* timeBar = TimeBar();
    const Level* level = LevelOfWindow();
    if (timeBar == nullptr || level == nullptr) {
        return;
    }
    timeBar->counting = true;
    // Relax mode counts from 0, the other modes from the time played. The span is what was left of
    // the limit in either case: a limit of 180 with 120 played gives 60.
    timeBar->countValue = Level::SelectedMode() == Player::Relax ? 0.0f : level->elapsed;
    timeBar->countSpan = timeBar->timeLimit - level->elapsed;
}

void LevelCompletedDialog::UpdateCounters(float dt)
{
    const ExpirienceManager& experience = Experience();
    const int32_t levelTarget = experience.levelTotal;
    // At the fixed step a level total below 118 would never move by the
    // truncated half-per-second share alone.
    const int32_t step =
        std::max(1, static_cast<int32_t>(static_cast<float>(levelTarget) * dt * 0.5f));
    CountUp(shownLevelPoints, levelTarget, step, *levelPointsLabel, kLevelPointsY);
    CountUp(shownTotalPoints, experience.runningTotal, step, *totalPointsLabel, kTotalPointsY);
    // The sound handle doubles as the sign that counting is under way. Releasing it makes this
    // block run once, and if neither counter had to move there is no sound to stop and no star
    // sound follows.
    if (shownTotalPoints >= experience.runningTotal && shownLevelPoints >= levelTarget &&
        countingSound) {
        sndStop(countingSound->sound);
        countingSound.Release();
        PlaySound(ResourceRef<SoundSample>(Resources::GetSound(String(StarSoundName(stars)))));
    }
}

bool LevelCompletedDialog::CountUp(int32_t& shown, int32_t target, int32_t step, Label& label,
                                   float y)
{
    if (shown >= target) {
        return false;
    }
    // Capped so the last step lands exactly on the target: 95 with a step of 6 and a target of 100
    // becomes 100.
    shown = std::min(target, shown + step);
    // Both counters share one sound, started by whichever moves first.
    if (!countingSound && countingSample) {
        countingSound = countingSample->Play(true);
    }
    label.SetText(WString::FromInt(shown), -1);
    // The new number may be wider than the old one, so the label is aligned again to keep its
    // right edge in place.
    AlignRight(label, y);
    return true;
}

// Separator and text field are stored relative to the window, and adding x and y at each draw lets
// them follow the drop.
void LevelCompletedDialog::DrawBackground(Renderer* renderer)
{
    separator->Draw(renderer, {x + separatorPosition.x, y + separatorPosition.y}, Color::White);
    const FloatRect field{x + textField.x, y + textField.y, textField.width, textField.height};
    const std::array<FramePiece, 9> pieces = ControlFramePieces(
        field, textFieldCorner.Get(), textFieldBorder.Get(), textFieldBackground.Get());
    DrawFramePieces(renderer, pieces.data(), 9, Color::White);
}

void LevelCompletedDialog::DrawOverlay(Renderer* renderer)
{
    for (const HandleOf<LevelCompletedStarSlot>& slot : starSlots) {
        slot->Draw(renderer);
    }
}

} // namespace Game
