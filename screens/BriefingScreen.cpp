/*
 * Lays out and runs the page shown before a level. The constructor builds everything once:
 * BuildFrame picks the large or small page by whether the level has a picture, and BuildPageOf
 * stacks the parts downwards, each offset growing from the height of the part above. The
 * rectangles it records in layout go to BriefingPageFits at the end. Afterwards Update only fills
 * the bar, and a touch asks for the level once the bar is full.
 */
#include "screens/BriefingScreen.h"

#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Math.h"
#include "gui/Label.h"
#include "gui/WidgetStyle.h"
#include "hud/GoalTextTable.h"
#include "screens/WindowFrame.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kBriefingFillSeconds = 5.0f;
constexpr float kBriefingWrapWidth = 480.0f;
constexpr int32_t kBriefingDescriptionLayer = 620;
constexpr const char* kBriefingTitleFont = "Data\\Fonts\\condara18bold.font";
constexpr const char* kBriefingTextFont = "Data\\Fonts\\arial17.font";
// A LevelNumeration of this value marks a bonus level, whose header shows no number.
constexpr int32_t kBriefingBonusNumeration = 999;
constexpr int32_t kBriefingRegularLevels = 40;

const Color kBriefingInk{0, 0, 0, 255};

// The chapter's picture; the bonus levels 41 to 44 take their chapter's, and
// levels past them, which only a longer level table has, the last one.
String BriefingBackgroundPath(int32_t level)
{
    // Levels 1 to 10 give 0 and 31 to 40 give 3; 41 gives 0 again and 44 gives 3. Level 45 gives
    // 4, which the clamp brings back to 3.
    const int32_t chapter =
        level <= kBriefingRegularLevels ? (level - 1) / 10 : level - kBriefingRegularLevels - 1;
    const char* names[] = {"background", "background2", "background3", "background4"};
    return String("data\\images\\BriefingScreen\\") + String(names[std::clamp(chapter, 0, 3)]);
}

// The number is part of the text's key: "briefing level" and 7 look up "briefing level 7".
WString BriefingTextWithNumber(const char* key, int32_t number)
{
    return LocalText((String(key) + String(" ") + String::FromInt(number)).Chars());
}

WString BriefingHeaderText(const LevelInfo& row)
{
    if (row.LevelNumeration == kBriefingBonusNumeration) {
        return LocalText("bonus level header");
    }
    const WString space(u" ");
    WString lead = LocalText("tutorial");
    // Chapter 0 is the tutorial; other chapters show the localized word and their number.
    if (row.ChapterNumeration != 0) {
        lead = LocalText("chapter") + space + WString::FromInt(row.ChapterNumeration);
    }
    return lead + space + WString(u"- ") + LocalText("level index") + space +
           WString::FromInt(row.LevelNumeration);
}

WString BriefingGoalLineText(int32_t kind, int32_t amount)
{
    WString text = LocalText(GoalTextTable::At(kind).Chars());
    // An amount of 3 adds " (3)"; a single one shows the bare text.
    if (amount >= 2) {
        text = text + WString(u" (") + WString::FromInt(amount) + WString(u")");
    }
    return text;
}

HandleOf<Label> NewBriefingLabel(const WString& text, const char* font)
{
    return New<Label>(text, FontNamed(font), kBriefingInk);
}

} // namespace

BriefingScreen::BriefingScreen(int32_t level)
{
    BuildFrame(level);
}

BriefingScreen::~BriefingScreen() = default;

void BriefingScreen::BuildFrame(int32_t level)
{
    levelNumber = level;
    frame.Load();
    chapterBackground = NewAnimation(BriefingBackgroundPath(level));
    const String picture =
        String("data\\images\\levels\\level_") + String::FromInt(level, 2) + String("\\briefing");
    // A level without a picture of its own gets the small page.
    if (Resources::GetSpriteAnimation(picture)) {
        levelPicture = NewAnimation(picture);
        BuildPage();
    } else {
        BuildSmallPage();
    }
    loadingProgress = 0.0f;
}

void BriefingScreen::BuildPage()
{
    BuildPageOf({{192.0f, 34.0f, 640.0f, 700.0f}, 30.0f, "data\\images\\gui\\briefing\\back"});
}

void BriefingScreen::BuildSmallPage()
{
    logo = NewAnimation("data\\images\\gui\\logo\\main_menu_logo");
    logoPosition = {15.0f, 0.0f};
    BuildPageOf(
        {{192.0f, 175.0f, 640.0f, 550.0f}, 105.0f, "data\\images\\gui\\briefing\\back_small"});
}

// On a page at 192 that is 640 wide, a part 480 wide starts at 192 + 80 = 272.
float BriefingScreen::CentredX(float width) const
{
    return page.x + (page.width - width) / 2;
}

// Reads the label's width, so its text must be set before. The returned label gives callers the
// height they need to place the next part.
Label& BriefingScreen::AddCentred(const HandleOf<Label>& label, float top)
{
    label->x = CentredX(label->w);
    label->y = top;
    AddObject(label);
    return *label;
}

// The offsets o1, o2 and o3 count from the page's top, so page.y is added wherever a position is
// stored. Levels count from 1, rows from 0.
void BriefingScreen::BuildPageOf(const PageVariant& variant)
{
    page = variant.rect;
    const LevelInfo& row = gGame->levelsInfo.At(levelNumber - 1);
    const Label& header = AddCentred(NewBriefingLabel(BriefingHeaderText(row), kBriefingTitleFont),
                                     page.y + variant.headerTop);
    const float o1 = header.h + 10 + variant.headerTop;
    const Label& subtitle = AddCentred(
        NewBriefingLabel(BriefingTextWithNumber("briefing header subtitle level", levelNumber),
                         kBriefingTitleFont),
        page.y + o1);
    float o2 = subtitle.h + 20 + o1;

    backImage = NewAnimation(variant.backPath);
    // With a picture the parchment starts at the subtitle's lower edge, since o2 already holds 20
    // of gap, and so lies behind the picture. Without one it starts at a fixed 85.
    backImagePosition = {CentredX(backImage->GetWidth()), page.y + (levelPicture ? o2 - 20 : 85)};
    float wrapWidth = kBriefingWrapWidth;
    if (levelPicture) {
        levelPicturePosition = {CentredX(levelPicture->GetWidth()), page.y + o2};
        o2 += levelPicture->GetHeight() + 10;
        // Under a picture the description wraps to the picture's width instead of the default.
        wrapWidth = levelPicture->GetWidth();
    }
    HandleOf<Label> description = New<Label>(WString(), FontNamed(kBriefingTextFont), kBriefingInk);
    description->layer = kBriefingDescriptionLayer;
    // The label starts empty because the wrap width goes in with SetText; this has to come before
    // AddCentred, which centres by the wrapped width.
    description->SetText(BriefingTextWithNumber("briefing level", levelNumber),
                         static_cast<int32_t>(wrapWidth));
    AddCentred(description, page.y + o2);
    layout.description = {description->x, description->y, description->w, description->h};
    layout.parchment = {backImagePosition.x, backImagePosition.y, backImage->GetWidth(),
                        backImage->GetHeight()};

    // Measured from the parchment's bottom, not the description's: a long description does not
    // push the goals down but runs over them, which BriefingPageFits then reports.
    float o3 = backImagePosition.y - page.y + backImage->GetHeight() + 5;
    separator = NewAnimation("data\\images\\gui\\briefing\\separator");
    separatorPosition = {CentredX(separator->GetWidth()), page.y + o3};
    layout.separatorTop = separatorPosition.y;
    const Label& goals = AddCentred(
        NewBriefingLabel(LocalText("briefing header goals"), kBriefingTitleFont), page.y + o3);
    o3 += goals.h + 10;
    // The list and the bar fill in layout.goals and layout.barTop, so both must be built before
    // the check below.
    BuildGoalList(o3);
    BuildLoadingBar();
    layout.page = page;
    // A level's goals are its designers' choice: say so when they run off.
    if (!BriefingPageFits(layout)) {
        // Only logged; the page is shown all the same.
        LogPrintf("The briefing of level %d runs past its page", levelNumber);
    }
}

// Lists the goals with an amount of at least 1 and no prerequisites. It needs two passes, since
// the block is centred by its widest line, known only after all the labels are made.
void BriefingScreen::BuildGoalList(float& top)
{
    goalToken = NewAnimation("data\\images\\gui\\menu_achieve\\goal_token");
    const LevelInfo& row = gGame->levelsInfo.At(levelNumber - 1);
    Array<HandleOf<Label>> lines;
    float maxWidth = 0.0f;
    for (int32_t kind = 0; kind < GoalTextTable::Count(); ++kind) {
        const GoalInfo& goal = row.Goals.At(kind);
        if (goal.Amount < 1 || goal.Prerequisites.Count() != 0) {
            continue;
        }
        HandleOf<Label> line =
            NewBriefingLabel(BriefingGoalLineText(kind, goal.Amount), kBriefingTextFont);
        maxWidth = std::max(maxWidth, std::trunc(line->w));
        lines.Add(line);
    }
    const float tokenWidth = goalToken->GetWidth();
    // All lines share one left edge. With a widest line of 200 and a token of 20, the block is 224
    // wide and starts at 192 + 208 = 400 on a page of 640; the text starts at 424.
    const float tokenX = CentredX(maxWidth + 4 + tokenWidth);
    const float tokenHeight = goalToken->GetHeight();
    const float firstTop = page.y + top;
    float bottom = firstTop;
    for (const HandleOf<Label>& line : lines) {
        goalTokenPositions.Add({tokenX, page.y + top + (line->h - tokenHeight) / 2});
        line->x = tokenX + tokenWidth + 4;
        line->y = page.y + top;
        AddObject(line);
        // A token taller than its line is centred on it and sticks out below: a line of 20 and a
        // token of 24 end 22 under the line's top.
        bottom = line->y + std::max(line->h, (line->h + tokenHeight) / 2);
        top += line->h + 5;
    }
    // With no lines the height is 0, which the fit check takes as an empty list.
    layout.goals = {tokenX, firstTop, maxWidth + 4 + tokenWidth, bottom - firstTop};
}

void BriefingScreen::BuildLoadingBar()
{
    loadingBar =
        New<ProgressBar>(0.0f, String("data\\images\\StartScreen\\start_screen_bar"), true);
    loadingBar->SetValue(0.0f);
    loadingBar->showText = true;
    loadingBar->waitForKey = true;
    loadingBar->layer = 1;
    loadingBar->x = CentredX(loadingBar->w);
    // Placed from the page's bottom edge, 10 above it, whatever the goals above take up.
    loadingBar->y = page.y + page.height - loadingBar->h - 10;
    layout.barTop = loadingBar->y;
    AddObject(loadingBar);
}

bool BriefingScreen::IsReady() const
{
    // Tests the eased value the bar holds, not loadingProgress, so the level opens only when the
    // bar itself is full.
    return loadingBar->value >= 1.0f;
}

void BriefingScreen::Update(float dt)
{
    GameScreen::Update(dt);
    // A dt of 0.5 adds 0.1; the clamp holds the progress at 1 once it is full.
    loadingProgress = std::clamp(loadingProgress + dt / kBriefingFillSeconds, 0.0f, 1.0f);
    loadingBar->SetValue(EasedAlpha(loadingProgress));
}

void BriefingScreen::OnTouchDown(const FloatPoint& point, int32_t id)
{
    GameScreen::OnTouchDown(point, id);
    if (IsReady()) {
        // The offset turns the level's number into the code of its screen.
        gGame->RequestScreen(levelNumber + ScreenCode::LevelOffset);
    }
}

// Paints from back to front: the parchment must come before the picture, which overlaps it.
// GameScreen::Draw goes last, so that what it paints, such as the added labels and bar, is not
// covered by the page.
void BriefingScreen::Draw(Renderer* renderer)
{
    chapterBackground->Draw(renderer, {-171.0f, 0.0f}, Color::White);
    DrawWindowFrame(renderer, frame, page);
    backImage->Draw(renderer, backImagePosition, Color::White);
    if (levelPicture) {
        levelPicture->Draw(renderer, levelPicturePosition, Color::White);
    }
    separator->Draw(renderer, separatorPosition, Color::White);
    for (const FloatPoint& position : goalTokenPositions) {
        goalToken->Draw(renderer, position, Color::White);
    }
    if (logo) {
        logo->Draw(renderer, logoPosition, Color::White);
    }
    GameScreen::Draw(renderer);
}

} // namespace Game
