#include "screens/MapPoint.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "gamedata/Player.h"
#include "gamedata/TextInfo.h"
#include "gui/Button.h"
#include "gui/FormattedText.h"
#include "gui/WidgetStyle.h"
#include "screens/Map.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr const char* kPointPictures = "data\\images\\map\\big_map_point\\";
constexpr int32_t kPointLayer = 3;
constexpr float kFlagFadeRate = 5.0f;
constexpr int32_t kBonusNumeration = 999;
constexpr FloatPoint kBonusPictureShift{-7.0f, -10.0f};
constexpr FloatPoint kFlagShift{-19.0f, -87.0f};
constexpr FloatPoint kBonusFlagShift{-20.0f, -97.0f};
constexpr float kHeaderRise = -50.0f;
constexpr float kLockNoticeRise = -20.0f;
constexpr float kSubtitleMargin = 5.0f;
constexpr float kStarMargin = 10.0f;
constexpr Color kHeaderTextColour{0, 0, 0, 255};
// Red: the notice warns that the level cannot be played yet.
constexpr Color kLockNoticeColour{191, 0, 0, 255};

HandleOf<Animation> PointPicture(const char* name)
{
    return NewAnimation(String(kPointPictures) + String(name));
}

void AdvancePicture(Animation& picture, float dt)
{
    picture.elapsed += dt;
    picture.UpdateFrame();
}

HandleOf<TextInfo> HeaderText(const WString& text)
{
    return New<TextInfo>(text, gGame->defaultFont, 0, 0, kHeaderTextColour);
}

WString KeyText(const String& key)
{
    return gGame->stringsInfo.GetString(key);
}

const LevelInfo& LevelRow(int32_t level)
{
    return gGame->levelsInfo.At(level - 1);
}

// The text of a bonus row's lock notice, by the bonus level's own number;
// empty for a 999 row of another level.
WString BonusLockText(int32_t level)
{
    if (level < MapPoint::kFirstBonusLevel || level > MapPoint::kFirstBonusLevel + 3) {
        return WString();
    }
    return KeyText(String("map bonus level locked ") +
                   String::FromInt(level - MapPoint::kFirstBonusLevel + 1));
}

// Removes the pop-up from the current screen and empties its slot.
void DropPopUp(HandleOf<PopUpWindow>& slot)
{
    if (slot) {
        GameScreen::Remove(gGame->currentScreen, slot);
        slot.Release();
    }
}

bool FadedOut(const HandleOf<PopUpWindow>& popUp)
{
    return popUp && !popUp->open && popUp->fade == 0.0f;
}

} // namespace

int32_t MapLevelRating(int32_t level)
{
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    if (player == nullptr) {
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
    yellow = PointPicture("yellow");
    yellowSelected = PointPicture("yellow_selected");
    green = PointPicture("green");
    greenSelected = PointPicture("green_selected");
    red = PointPicture("red");
    redSelected = PointPicture("red_selected");
    star = PointPicture("star");
    flag = NewAnimation("data\\images\\objects\\buildings\\MainBuilding\\Flag");
    bonusSelected = PointPicture("bonus_selected");
    bonusPicture = PointPicture("bonus");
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
    layer = kPointLayer;
    UpdateBounds();
}

FloatPoint MapPoint::MapPosition() const
{
    return {static_cast<float>(instanceDescriptor->X), static_cast<float>(instanceDescriptor->Y)};
}

void MapPoint::UpdateBounds()
{
    FitToSprite(MapPosition(), yellow.Get());
}

// --- Drawing.

Animation& MapPoint::FacePicture()
{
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
    const FloatPoint at = MapPosition();
    const FloatPoint shift = open && bonus ? kBonusPictureShift : FloatPoint{};
    FacePicture().Draw(renderer, {at.x + shift.x, at.y + shift.y}, Color::White);
    if (selected) {
        const FloatPoint lift = bonus ? kBonusFlagShift : kFlagShift;
        flag->Draw(renderer, {at.x + lift.x, at.y + lift.y}, WhiteAlpha(flagFade));
    }
    if (stars == 3 && !bonus) {
        star->Draw(renderer, at, Color::White);
    }
}

// --- Update and pop-ups.

void MapPoint::Update(float dt)
{
    AdvancePicture(*yellow, dt);
    AdvancePicture(*green, dt);
    AdvancePicture(*flag, dt);
    flagFade = StepFade(flagFade, selected, kFlagFadeRate, dt);
    UpdatePopUps(dt);
}

void MapPoint::UpdatePopUps(float dt)
{
    if (isHovered && open) {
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
        for (HandleOf<PopUpWindow>* popUp : {&header, &lockNotice}) {
            if (*popUp) {
                (*popUp)->open = false;
            }
        }
    }
    if (FadedOut(header)) {
        RemoveHeader();
    }
    if (FadedOut(lockNotice)) {
        RemoveLockInfo();
    }
}

HandleOf<PopUpWindow> MapPoint::MakePopUp(int32_t rows)
{
    HandleOf<PopUpWindow> popUp = New<PopUpWindow>(PopUpWindow::kForever, false);
    for (int32_t i = 0; i < rows; ++i) {
        popUp->rows.Add(Array<Handle>());
    }
    return popUp;
}

void MapPoint::BuildHeader()
{
    const LevelInfo& row = LevelRow(level);
    const int32_t rating = MapLevelRating(level);
    PopUpWindow& popUp = *header;
    const WString title = row.LevelNumeration == kBonusNumeration
                              ? KeyText(String("bonus level header"))
                              : KeyText(String("map level header")) + WString(u" ") +
                                    WString::FromInt(row.LevelNumeration);
    popUp.rows.At(0).Add(HeaderText(title));
    HandleOf<TextInfo> subtitle =
        HeaderText(KeyText(String("briefing header subtitle level ") + String::FromInt(level)));
    if (rating <= 0) {
        subtitle->Margins.Bottom = kSubtitleMargin;
    }
    popUp.rows.At(1).Add(subtitle);
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    const int32_t points = player != nullptr ? player->GetLevelStats(level)->Points : 0;
    popUp.rows.At(2).Add(HeaderText(KeyText(String("map level points")) + WString(u" ")));
    popUp.rows.At(2).Add(HeaderText(WString::FromInt(points)));
    for (int32_t k = 1; k <= 3; ++k) {
        HandleOf<TextInfo> icon = rating >= k ? NewMapStarIcon() : NewMapStarSlotIcon();
        icon->Margins.Bottom = kStarMargin;
        popUp.rows.At(3).Add(icon);
    }
}

void MapPoint::ShowHeader(float dt)
{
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
    PopUpWindow::PlaceRowItems(0.5f * line + half, dt, popUp.rows.At(0));
    PopUpWindow::PlaceRowItems(1.5f * line + half, dt, popUp.rows.At(1));
    if (scored) {
        PopUpWindow::PlaceRowItems(2.5f * line + half, dt, popUp.rows.At(2));
        PopUpWindow::PlaceRowItems(4.75f * line + half, dt, popUp.rows.At(3));
    } else {
        for (int32_t r = 2; r < 4; ++r) {
            PopUpWindow::HideRowItems(popUp.rows.At(r));
            PopUpWindow::PlaceRowItems(2.5f * line + half, dt, popUp.rows.At(r));
        }
    }
    popUp.FinishRows(Handle(ownIndex), 0.0f, kHeaderRise, popUp.rows.Count(), dt);
}

void MapPoint::BuildLockedInfo()
{
    lockNotice = MakePopUp(1);
    const WString text = LevelRow(level).LevelNumeration == kBonusNumeration
                             ? BonusLockText(level)
                             : KeyText(String("map level locked"));
    if (!text.IsEmpty()) {
        lockNotice->rows.At(0).Add(
            New<TextInfo>(text, gGame->defaultFont, 0, 0, kLockNoticeColour));
    }
    lockNotice->Layout(Handle(ownIndex), 0.0f, kLockNoticeRise);
    GameScreen::Add(gGame->currentScreen, lockNotice);
    lockNotice->open = true;
}

void MapPoint::RemoveHeader()
{
    DropPopUp(header);
}

void MapPoint::RemoveLockInfo()
{
    DropPopUp(lockNotice);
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
    if (auto* map = ObjectAs<Map>(gGame->currentScreen)) {
        map->StartLevel(New<Button>());
    }
}

} // namespace Game
