/*
 * Shows the saved scores as two pages that share one layout. The constructor runs Init, which
 * loads both lists once and builds the normal page; Back and Forward then rebuild the page from
 * the list already in memory. BuildPage replaces every object, buttons included, so each caller
 * sets the enabled states after it.
 */
#include "screens/ScoresScreen.h"

#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "engine/files/UnreadableFile.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/data/XmlBinReader.h"
#include "framework/main/GameMain.h"
#include "gui/WidgetStyle.h"
#include "screens/ScoresItem.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {

constexpr float kScoresScreenWidth = 1024.0f;
constexpr float kScoresScreenHeight = 768.0f;
constexpr Color kScoresBlue{0, 0, 255, 255};

} // namespace

ScoresScreen::ScoresScreen()
{
    Init();
}

void ScoresScreen::Init()
{
    sideMargin = 50.0f;
    topMargin = 25.0f;
    // The lists must be filled before BuildPage, which lays out only what they hold at that
    // moment.
    LoadScores();
    BuildPage(normalList, LocalText("mode normal"));
    // Normal is the first page, so only Forward leads anywhere from here.
    backButton->enabled = false;
    forwardButton->enabled = true;
}

void ScoresScreen::LoadScores()
{
    XmlBinReader reader;
    reader.Load(String(kScoresFile), true);
    if (!reader.Opened()) {
        // The reason is looked up only for the log; an empty one means there is nothing worth
        // reporting, and the page simply has no rows.
        const std::string why = WhyUnreadable(appJoinPath(appGetUserFolder(), kScoresFile));
        if (!why.empty()) {
            LogPrintf("%s %s: no scores are shown", kScoresFile, why.c_str());
        }
    }
    ReadScores(reader, normalList, relaxList);
}

// The label is on the screen at once but not placed: callers set x and y afterwards, since
// centring needs its width.
HandleOf<Label> ScoresScreen::AddLabel(const WString& text, Color colour)
{
    HandleOf<Label> label = New<Label>(text, colour);
    AddObject(label);
    return label;
}

HandleOf<Button> ScoresScreen::AddButton(const WString& caption,
                                         void (ScoresScreen::*onClick)(Handle))
{
    HandleOf<Button> button = Button::CreateDialogButton();
    button->caption = caption;
    button->onClick = Delegate(ownIndex, onClick);
    // Measured up from the bottom edge: a button 40 high gets y = 768 - 25 - 40 = 703. The caller
    // sets x.
    button->y = kScoresScreenHeight - topMargin - button->h;
    AddObject(button);
    return button;
}

void ScoresScreen::BuildPage(const Array<Handle>& list, const WString& titleText)
{
    // Taking the last object each time leaves the indices of the others unchanged.
    while (objects.Count() > 0) {
        RemoveObjectAt(objects.Count() - 1);
    }
    header = AddLabel(LocalText("scores header"), kScoresBlue);
    header->x = (kScoresScreenWidth - header->w) / 2;
    header->y = topMargin;
    title = AddLabel(titleText, kScoresBlue);
    title->x = (kScoresScreenWidth - title->w) / 2;
    title->y = header->y + header->h;
    // The first row lies 50 below the top of the title; each further row moves down by 25 plus the
    // taller of its two labels, so labels 20 high stand 45 apart.
    float offset = 2.0f * topMargin;
    for (const Handle& handle : list) {
        const auto* item = ObjectAs<ScoresItem>(handle);
        HandleOf<Label> name = AddLabel(item->name, Color::Black);
        HandleOf<Label> score = AddLabel(WString::FromInt(item->score), kScoresBlue);
        name->x = sideMargin;
        score->x = kScoresScreenWidth - score->w - sideMargin;
        name->y = title->y + offset;
        score->y = name->y;
        offset += topMargin + std::max(name->h, score->h);
    }
    backButton = AddButton(WString(u"Back"), &ScoresScreen::OnBack);
    backButton->x = sideMargin;
    okButton = AddButton(LocalText("button ok"), &ScoresScreen::OnOk);
    okButton->x = (kScoresScreenWidth - okButton->w) / 2;
    forwardButton = AddButton(WString(u"Forward"), &ScoresScreen::OnForward);
    forwardButton->x = kScoresScreenWidth - forwardButton->w - sideMargin;
}

void ScoresScreen::OnBack(Handle)
{
    BuildPage(normalList, LocalText("mode normal"));
    forwardButton->enabled = true;
    backButton->enabled = false;
}

void ScoresScreen::OnForward(Handle)
{
    BuildPage(relaxList, LocalText("mode relax"));
    backButton->enabled = true;
    forwardButton->enabled = false;
}

void ScoresScreen::OnOk(Handle)
{
    gGame->RequestScreen(ScreenCode::MainMenu);
}

} // namespace Game
