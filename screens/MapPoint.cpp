/*
 * Runs one level's point on the map: its face picture, its flag and its two pop-ups. The pointer
 * handlers only set flags such as isHovered and selected; the pop-ups follow in Update, which
 * builds, opens, closes and removes them through UpdatePopUps. The header and lockNotice slots are
 * the shared state: an empty slot means the pop-up has to be built, and it is emptied again once
 * the pop-up has faded out. A touch on an open point reports through onSelected, and a double tap
 * starts the level.
 */
#include "screens/MapPoint.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/FormattedText.h"
#include "gamedata/Player.h"
#include "gamedata/TextInfo.h"
#include "gui/Button.h"
#include "gui/WidgetStyle.h"
#include "screens/Map.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr const char* kMapPointPictures = "data\\images\\map\\big_map_point\\";
constexpr int32_t kMapPointLayer = 3;
constexpr float kMapFlagFadeRate = 5.0f;
constexpr int32_t kMapBonusNumeration = 999;
constexpr FloatPoint kMapBonusPictureShift{-7.0f, -10.0f};
constexpr FloatPoint kMapFlagShift{-19.0f, -87.0f};
constexpr FloatPoint kMapBonusFlagShift{-20.0f, -97.0f};
constexpr float kMapHeaderRise = -50.0f;
constexpr float kMapLockNoticeRise = -20.0f;
constexpr float kMapSubtitleMargin = 5.0f;
constexpr float kMapStarMargin = 10.0f;
constexpr Color kMapHeaderTextColour{0, 0, 0, 255};
// Red: the notice warns that the level cannot be played yet.
constexpr Color kMapLockNoticeColour{191, 0, 0, 255};

HandleOf<Animation> MapPointPicture(const char* name)
{
    return NewAnimation(String(kMapPointPictures) + String(name));
}

void AdvanceMapPicture(Animation& picture, float dt)
{
    picture.elapsed += dt;
    picture.UpdateFrame();
}

HandleOf<TextInfo> MapHeaderText(const WString& text)
{
    return New<TextInfo>(text, gGame->defaultFont, 0, 0, kMapHeaderTextColour);
}

WString MapKeyText(const String& key)
{
    return gGame->stringsInfo.GetString(key);
}

const LevelInfo& MapLevelRow(int32_t level)
{
    // Levels count from 1 and rows from 0, so level 1 reads row 0.
    return gGame->levelsInfo.At(level - 1);
}

// The text of a bonus row's lock notice, by the bonus level's own number;
// empty for a 999 row of another level.
WString MapBonusLockText(int32_t level)
{
    // Levels 41 to 44 take the texts numbered 1 to 4; level 42 reads "map bonus level locked 2".
    if (level < MapPoint::kFirstBonusLevel || level > MapPoint::kFirstBonusLevel + 3) {
        return WString();
    }
    return MapKeyText(String("map bonus level locked ") +
                      String::FromInt(level - MapPoint::kFirstBonusLevel + 1));
}

// Removes the pop-up from the current screen and empties its slot.
void DropMapPopUp(HandleOf<PopUpWindow>& slot)
{
    // The slot is emptied after the removal because UpdatePopUps takes a filled slot for a pop-up
    // that is still on the screen.
    if (slot) {
        GameScreen::Remove(gGame->currentScreen, slot);
        slot.Release();
    }
}

bool MapPopUpFadedOut(const HandleOf<PopUpWindow>& popUp)
{
    // Both conditions count: a pop-up that the pointer returns to is open again and keeps its
    // slot, whatever its fade.
    return popUp && !popUp->open && popUp->fade == 0.0f;
}

} // namespace

int32_t MapLevelRating(int32_t level)
{
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    if (player == nullptr) {
        // Without a profile level 1 rates 0 and every other level -1; the header treats both as
        // not scored.
        return level == 1 ? 0 : -1;
    }
    return player->GetLevelStats(level)->Rating;
}

HandleOf<TextInfo> NewMapStarIcon()
{
    return New<TextInfo>(String("data\\images\\map\\star"), 0, 0);
}

HandleOf<TextInfo> NewMapStarSlotIcon()
{
    return New<TextInfo>(String("data\\images\\map\\star_slot"), 0, 0);
}

MapPoint::MapPoint(int32_t number)
{
    Init(number);
}

void MapPoint::Init(int32_t number)
{
    typeDescriptor = MapPointEditor::GetOrCreate(String("Map\\Point"));
    instanceDescriptor =
        GameObjectEditor::GetOrCreate(String("Map\\Point") + String::FromInt(number, 2));
    yellow = MapPointPicture("yellow");
    yellowSelected = MapPointPicture("yellow_selected");
    green = MapPointPicture("green");
    greenSelected = MapPointPicture("green_selected");
    red = MapPointPicture("red");
    redSelected = MapPointPicture("red_selected");
    star = MapPointPicture("star");
    flag = NewAnimation("data\\images\\objects\\buildings\\MainBuilding\\Flag");
    bonusSelected = MapPointPicture("bonus_selected");
    bonusPicture = MapPointPicture("bonus");
    clickSound = ResourceRef<SoundSample>(Resources::GetSound(String("button_click")));
    level = number;
    index = number - 1;
    open = true;
    selected = false;
    bonus = false;
    stars = 0;
    flagFade = 0.0f;
    acceptsTouch = true;
    isHovered = false;
    layer = kMapPointLayer;
    // Has to come after the pictures are loaded, since the bounds are measured from the yellow
    // one.
    UpdateBounds();
}

void MapPoint::UpdateBounds()
{
    // The yellow picture is measured whichever face is drawn, so the bounds do not change with the
    // point's state.
    FitToSprite(PlacedPosition(), yellow.Get());
}

// --- Drawing.

Animation& MapPoint::FacePicture()
{
    // The order of the tests decides: locked hides everything else, and a bonus level keeps its
    // bonus picture even when it has been won.
    if (!open) {
        return *(isHovered ? redSelected : red);
    }
    if (bonus) {
        return *(isHovered ? bonusSelected : bonusPicture);
    }
    if (won) {
        return *(isHovered ? greenSelected : green);
    }
    return *(isHovered ? yellowSelected : yellow);
}

void MapPoint::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    // Only the bonus picture needs the shift; a locked bonus point shows the red picture, which is
    // drawn unshifted.
    const FloatPoint shift = open && bonus ? kMapBonusPictureShift : FloatPoint{};
    FacePicture().Draw(renderer, {at.x + shift.x, at.y + shift.y}, Color::White);
    if (selected) {
        const FloatPoint lift = bonus ? kMapBonusFlagShift : kMapFlagShift;
        flag->Draw(renderer, {at.x + lift.x, at.y + lift.y}, WhiteAlpha(flagFade));
    }
    if (stars == 3 && !bonus) {
        star->Draw(renderer, at, Color::White);
    }
}

// --- Update and pop-ups.

void MapPoint::Update(float dt)
{
    AdvanceMapPicture(*yellow, dt);
    AdvanceMapPicture(*green, dt);
    AdvanceMapPicture(*flag, dt);
    flagFade = StepFade(flagFade, selected, kMapFlagFadeRate, dt);
    UpdatePopUps(dt);
}

void MapPoint::UpdatePopUps(float dt)
{
    if (isHovered && open) {
        // On the first hovered frame the slot is empty and -1 makes ShowHeader build the header;
        // later frames pass the real dt. Either way the slot is filled before the next line uses
        // it.
        ShowHeader(header ? dt : -1.0f);
        header->open = true;
    }
    if (isHovered && !open) {
        if (!lockNotice) {
            BuildLockedInfo();
        }
        lockNotice->open = true;
    }
    if (!isHovered) {
        // Clearing open only starts the closing. The pop-up stays in its slot until its fade has
        // reached 0, and the tests below then remove it.
        for (HandleOf<PopUpWindow>* popUp : {&header, &lockNotice}) {
            if (*popUp) {
                (*popUp)->open = false;
            }
        }
    }
    if (MapPopUpFadedOut(header)) {
        RemoveHeader();
    }
    if (MapPopUpFadedOut(lockNotice)) {
        RemoveLockInfo();
    }
}

// Only makes the pop-up; the callers put it on the screen. The rows are added empty here because
// the builders reach them by index.
HandleOf<PopUpWindow> MapPoint::MakePopUp(int32_t rows)
{
    HandleOf<PopUpWindow> popUp = New<PopUpWindow>(PopUpWindow::kForever, false);
    for (int32_t i = 0; i < rows; ++i) {
        popUp->rows.Add(Array<Handle>());
    }
    return popUp;
}

// Needs the four empty rows that ShowHeader has just made: title, subtitle, points and stars.
// Calling it again on the same header would add every item twice.
void MapPoint::BuildHeader()
{
    const LevelInfo& row = MapLevelRow(level);
    const int32_t rating = MapLevelRating(level);
    PopUpWindow& popUp = *header;
    // A numeration of 999 marks a bonus row, which gets a fixed title instead of a number.
    const WString title = row.LevelNumeration == kMapBonusNumeration
                              ? MapKeyText(String("bonus level header"))
                              : MapKeyText(String("map level header")) + WString(u" ") +
                                    WString::FromInt(row.LevelNumeration);
    popUp.rows.At(0).Add(MapHeaderText(title));
    HandleOf<TextInfo> subtitle = MapHeaderText(
        MapKeyText(String("briefing header subtitle level ") + String::FromInt(level)));
    // Without a score the two rows below are hidden, so the subtitle is the last visible row and
    // carries the bottom margin itself.
    if (rating <= 0) {
        subtitle->Margins.Bottom = kMapSubtitleMargin;
    }
    popUp.rows.At(1).Add(subtitle);
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    const int32_t points = player != nullptr ? player->GetLevelStats(level)->Points : 0;
    popUp.rows.At(2).Add(MapHeaderText(MapKeyText(String("map level points")) + WString(u" ")));
    popUp.rows.At(2).Add(MapHeaderText(WString::FromInt(points)));
    // A rating of 2 gives two stars and one empty slot; 0 or -1 gives three empty slots.
    for (int32_t k = 1; k <= 3; ++k) {
        HandleOf<TextInfo> icon = rating >= k ? NewMapStarIcon() : NewMapStarSlotIcon();
        icon->Margins.Bottom = kMapStarMargin;
        popUp.rows.At(3).Add(icon);
    }
}

void MapPoint::ShowHeader(float dt)
{
    // The header must be in its slot before BuildHeader, which fills the rows through it.
    if (dt < 0.0f) {
        header = MakePopUp(4);
        GameScreen::Add(gGame->currentScreen, header);
        BuildHeader();
        header->open = true;
    }
    PopUpWindow& popUp = *header;
    float half = 0.0f;
    const float line = popUp.LineStep(half);
    const bool scored = MapLevelRating(level) > 0;
    // The offsets are in line steps. With a step of 20 and a half of 3 the rows go to 13, 33, 53
    // and 98; the larger last gap leaves room for the stars.
    PopUpWindow::PlaceRowItems(0.5f * line + half, dt, popUp.rows.At(0));
    PopUpWindow::PlaceRowItems(1.5f * line + half, dt, popUp.rows.At(1));
    if (scored) {
        PopUpWindow::PlaceRowItems(2.5f * line + half, dt, popUp.rows.At(2));
        PopUpWindow::PlaceRowItems(4.75f * line + half, dt, popUp.rows.At(3));
    } else {
        // The hidden rows are still placed, both at the third row's offset, so the star row does
        // not go down to 4.75 steps.
        for (int32_t r = 2; r < 4; ++r) {
            PopUpWindow::HideRowItems(popUp.rows.At(r));
            PopUpWindow::PlaceRowItems(2.5f * line + half, dt, popUp.rows.At(r));
        }
    }
    popUp.FinishRows(Handle(ownIndex), 0.0f, kMapHeaderRise, popUp.rows.Count(), dt);
}

void MapPoint::BuildLockedInfo()
{
    lockNotice = MakePopUp(1);
    const WString text = MapLevelRow(level).LevelNumeration == kMapBonusNumeration
                             ? MapBonusLockText(level)
                             : MapKeyText(String("map level locked"));
    // With no text the row stays empty, but the notice is still made, so UpdatePopUps does not
    // build a new one every frame.
    if (!text.IsEmpty()) {
        lockNotice->rows.At(0).Add(
            New<TextInfo>(text, gGame->defaultFont, 0, 0, kMapLockNoticeColour));
    }
    lockNotice->Layout(Handle(ownIndex), 0.0f, kMapLockNoticeRise);
    GameScreen::Add(gGame->currentScreen, lockNotice);
    lockNotice->open = true;
}

void MapPoint::RemoveHeader()
{
    DropMapPopUp(header);
}

void MapPoint::RemoveLockInfo()
{
    DropMapPopUp(lockNotice);
}

// --- Pointer.

void MapPoint::OnMouseEnter()
{
    isHovered = true;
}

void MapPoint::OnMouseLeave()
{
    isHovered = false;
}

void MapPoint::OnTouchDown(const FloatPoint&, int32_t)
{
    if (!open) {
        return;
    }
    // The sound marks a change of selection only, while onSelected is invoked for each touch, also
    // on a point already selected.
    if (!selected) {
        PlaySound(clickSound);
    }
    selected = true;
    onSelected.Invoke(Handle(ownIndex));
}

void MapPoint::OnDoubleTap(const FloatPoint&)
{
    if (!open) {
        return;
    }
    // Does nothing unless the current screen is a Map. StartLevel is handed a newly made button,
    // as no button was clicked here.
    if (auto* map = ObjectAs<Map>(gGame->currentScreen)) {
        map->StartLevel(New<Button>());
    }
}

} // namespace Game
