/*
 * Builds the menu's scene, then draws it and keeps it in step with the current profile.
 * Construction adds the greeting, effects, logo, buttons and comic pictures as screen objects and
 * ends by registering the menu in gGame, where Current() finds it. The button column decides the
 * height of the framed panel and the greeting's width decides the length of the banner, so Draw
 * depends on what both left behind. Buttons open dialogs that are made on first use and kept in
 * handles, or lead to a request for another screen.
 */
#include "screens/MainMenu.h"

#include "engine/graphics/BlendState.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"
#include "gamedata/Player.h"
#include "gamedata/PlayerStats.h"
#include "gui/MessageBox.h"
#include "gui/WidgetStyle.h"
#include "objects/AnimationObject.h"
#include "screens/MenuComicsObject.h"
#include "screens/ModeDialog.h"
#include "screens/NewPlayerDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/PlayerDialog.h"
#include "screens/ScoresDialog.h"
#include "screens/Sunshine.h"
#include "screens/WindowFrame.h"

#include <array>

namespace Game {

namespace {

constexpr Color kMenuTextColour{0x03, 0x1F, 0x4E, 255};
constexpr const char* kGreetingFont = "Data\\Fonts\\arial17bold.font";
constexpr float kGreetingY = 736.0f;
constexpr float kMenuFirstButtonY = 280.0f;
constexpr float kMenuButtonGap = 5.0f;
constexpr float kMenuPanelTop = 200.0f;
// Draw fills in the height, on a copy, from the panelHeight that AddButtons works out.
constexpr FloatRect kMenuPanel{337.0f, kMenuPanelTop, 350.0f, 0.0f};
constexpr float kBannerLeft = 462.0f;
constexpr float kBannerWidth = 300.0f;
constexpr float kBannerMargin = 46.0f;
constexpr FloatPoint kBannerPivot{512.0f, 768.0f};
constexpr int32_t kExitQuestionLayer = 800;
constexpr int32_t kFirstProfileLayer = 600;
constexpr int32_t kMenuComicCount = 5;

// One menu button: the key of its caption and its handler. The table's order is the order on
// screen from top to bottom, and its first row becomes playButton, which Update switches on and
// off, so play has to stay first.
struct MenuButtonRow {
    const char* key;
    void (MainMenu::*onClick)(Handle);
};

constexpr std::array<MenuButtonRow, 6> kMenuButtons = {{
    {"button play", &MainMenu::OnPlay},
    {"button profiles", &MainMenu::OnProfiles},
    {"button mode", &MainMenu::OnMode},
    {"button options", &MainMenu::OnOptions},
    {"button scores", &MainMenu::OnScores},
    {"button exit", &MainMenu::OnExit},
}};

// Gives each dialog type a plain function that OpenDialog can take as its make argument, so
// nothing is built until the dialog is first opened.
template <class D> Handle MakeMenuDialog()
{
    return New<D>();
}

// Fades in, then rests before it takes presses.
void StartFirstAppearance(MenuComicsObject& picture)
{
    // RefreshComics passes false to the constructor for a picture on its first showing, so the
    // unlocked state is set here.
    picture.unlocked = true;
    picture.appearing = true;
    picture.imageAlpha = 0.0f;
    picture.lightLevel = 0.0f;
    picture.pulse = 0.0f;
    picture.hold = 2.0f;
}

} // namespace

MainMenu::MainMenu()
{
    Init();
}

MainMenu::~MainMenu() = default;

MainMenu* MainMenu::Current()
{
    return ObjectAs<MainMenu>(gGame->mainMenu);
}

void MainMenu::Init()
{
    background = NewAnimation("data\\images\\mainmenu\\main_menu");
    // Drawn once a frame over the whole screen: caching it gains nothing.
    background->sprite->useCache = 0;
    framePieces.Load();
    AddGreeting();
    AddSunshineEffects(*this, -1);
    AddLogo();
    AddButtons();
    RefreshComics(true);
    // Set last, so Current() does not yield this menu while it is still being built.
    gGame->mainMenu = Handle(ownIndex);
}

void MainMenu::AddGreeting()
{
    greeting = New<Label>(WString(u" "), FontNamed(kGreetingFont), kMenuTextColour);
    greeting->y = kGreetingY;
    if (const auto* player = ObjectAs<Player>(gGame->currentPlayer)) {
        SetGreeting(player->Name);
    } else {
        // Even the blank text goes through PlaceGreeting, so the label is centred and highlighted
        // in both cases.
        PlaceGreeting(WString(u" "));
    }
    AddObject(greeting);
}

void MainMenu::SetGreeting(const WString& name)
{
    PlaceGreeting(LocalText("hello player") + WString(u" ") + name);
}

void MainMenu::PlaceGreeting(const WString& text)
{
    greeting->SetText(text, -1);
    // Worked out anew for each text: a greeting 400 wide starts at (1024 - 400) / 2 = 312.
    greeting->x = Snap((1024.0f - greeting->w) / 2);
    greeting->layout->highlight = true;
}

void MainMenu::AddLogo()
{
    const HandleOf<AnimationObject> logo =
        New<AnimationObject>("data\\images\\gui\\logo\\main_menu_logo");
    logo->x = 15.0f;
    logo->y = 0.0f;
    AddObject(logo);
}

void MainMenu::AddButtons()
{
    // Top of the next button. With buttons 60 high the tops are 280, 345 and so on to 605, and
    // running ends at 670; the panel height is then 670 - 180 = 490, which puts its bottom at 690.
    float running = kMenuFirstButtonY;
    for (const MenuButtonRow& row : kMenuButtons) {
        const HandleOf<Button> button =
            New<Button>(String("data\\images\\gui\\large_menu_button"), false, false);
        button->caption = LocalText(row.key);
        button->onClick = Delegate(ownIndex, row.onClick);
        button->x = Snap((1024.0f - button->w) / 2);
        button->y = Snap(running);
        AddObject(button);
        if (!playButton) {
            playButton = button;
        }
        running += button->h + kMenuButtonGap;
    }
    // The running y is past the exit button's gap already; the panel ends 25
    // points below the exit button.
    panelHeight = running - (kMenuPanelTop - 20.0f);
}

void MainMenu::RefreshComics(bool save)
{
    auto* player = ObjectAs<Player>(gGame->currentPlayer);
    // Without a profile the pictures already on the screen stay, and nothing is saved even when
    // save is true.
    if (player == nullptr) {
        return;
    }
    // The index stays put after a removal so that the object moving into the slot is tested too;
    // stepping on would skip it.
    for (int32_t i = 0; i < objects.Count();) {
        if (ObjectAs<MenuComicsObject>(objects.At(i)) != nullptr) {
            RemoveObjectAt(i);
        } else {
            ++i;
        }
    }
    const HandleOf<PlayerStats> stats = player->GetCurrentStats();
    for (int32_t c = 0; c < kMenuComicCount; ++c) {
        const bool unlocked = stats->ComicsUnlocked.at(size_t(c));
        const bool firstShown = stats->ComicsFirstShown.at(size_t(c));
        // True only for a picture shown on an earlier visit. A locked one and one newly unlocked
        // both start with false, and the latter is then set to fade in.
        const HandleOf<MenuComicsObject> picture = New<MenuComicsObject>(c, unlocked && firstShown);
        if (unlocked && !firstShown) {
            StartFirstAppearance(*picture);
            stats->ComicsFirstShown.at(size_t(c)) = true;
        }
        AddObject(picture);
    }
    // With save false the first-shown flags set above change in memory only, until some later
    // SavePlayers.
    if (save) {
        gGame->SavePlayers();
    }
}

void MainMenu::OnPlay(Handle)
{
    gGame->mainMenu.Release();
    gGame->RequestScreen(ScreenCode::ChapterMap);
}

void MainMenu::OpenDialog(Handle& field, Handle (*make)())
{
    // Later openings find the handle filled and show the same dialog object again, so it is added
    // to the screen once.
    if (!field) {
        field = make();
        AddObject(field);
    }
    gGame->focus = field;
    ObjectAs<Dialog>(field)->Show();
}

void MainMenu::OnProfiles(Handle)
{
    OpenDialog(profilesDialog, &MakeMenuDialog<PlayerDialog>);
}

void MainMenu::OnMode(Handle)
{
    OpenDialog(modeDialog, &MakeMenuDialog<ModeDialog>);
}

void MainMenu::OnOptions(Handle)
{
    OpenDialog(optionsDialog, &MakeMenuDialog<OptionsDialog>);
}

void MainMenu::OnScores(Handle)
{
    OpenDialog(scoresDialog, &MakeMenuDialog<ScoresDialog>);
}

void MainMenu::OnExit(Handle)
{
    // Unlike the menu's dialogs, the question is made anew for each press and no member keeps it.
    // Quitting is requested only once its yes calls OnExitConfirmed.
    const HandleOf<MessageBox> question = New<MessageBox>(LocalText("message accept exit"));
    question->onYes = Delegate(ownIndex, &MainMenu::OnExitConfirmed);
    question->layer = kExitQuestionLayer;
    GameScreen::Add(gGame->currentScreen, question);
    question->Show();
    gGame->focus = question;
}

void MainMenu::OnExitConfirmed(Handle)
{
    gGame->RequestScreen(ScreenCode::Quit);
}

void MainMenu::Update(float dt)
{
    GameScreen::Update(dt);
    playButton->enabled = !gGame->currentPlayer.IsNull();
    // The stored handle is the guard: without it a new dialog would open on each frame that has no
    // profile.
    if (gGame->currentPlayer.IsNull() && !newPlayerDialog) {
        newPlayerDialog = NewPlayerDialog::Open(true, kFirstProfileLayer);
    }
}

void MainMenu::Draw(Renderer* renderer)
{
    // Painted from back to front: background, panel, banner, then the screen's objects, so that
    // the buttons and the greeting end up over their frames.
    DrawBackground(renderer);
    renderer->SetBlendState(&BlendState::Additive);
    FloatRect panel = kMenuPanel;
    panel.height = panelHeight;
    DrawWindowFrame(renderer, framePieces, panel);
    DrawBanner(renderer);
    GameScreen::Draw(renderer);
}

void MainMenu::DrawBackground(Renderer* renderer)
{
    background->UpdateFrame();
    if (background->sprite) {
        background->Draw(renderer, {-kWidescreenMaxOffset, 0.0f}, Color::White);
    }
}

// The frame without its lights, turned a quarter about the bottom middle of
// the screen so that it rises from the bottom edge; its bottom corners give
// way to one top corner turned over, which makes the banner's tip.
void MainMenu::DrawBanner(Renderer* renderer)
{
    // The rectangle is laid out upright, its height centred on the pivot's y, and the quarter turn
    // makes that height the banner's width on screen. A greeting 254 wide gives a span of 300 and
    // a rectangle from 618 to 918, centred on 768.
    const float span = greeting->w + kBannerMargin;
    const FloatRect rect{kBannerLeft, Math::Round(768.0f - span / 2), kBannerWidth, span};
    std::array<FramePiece, 29> draws = WindowFrameDraws(framePieces, rect);
    // Index just past the lights and the nine pieces after them. Entries kEdges + 2 and + 3 are
    // left out of both batches below; the first of them only lends its position to the tip.
    constexpr int32_t kEdges = kWindowFrameLightCount + 9;
    FramePiece& tip = draws[kEdges + 2];
    draws[kEdges + 5].piece = framePieces.borderTop.Get();

    const Transform2D saved = renderer->transform2D;
    Transform2D turn = Transform2D::AboutPivot(Transform2D::Rotation(Math::HalfPi), kBannerPivot);
    // Combined with the transform in force, so the banner still follows it. The saved one must be
    // restored before GameScreen::Draw, or the objects would be turned as well.
    turn.Multiply(saved);
    renderer->transform2D = turn;
    DrawFramePieces(renderer, draws.data() + kWindowFrameLightCount, 9 + 2, Color::White);
    // This is the animation framePieces holds, not a copy, so its mirror flags outlast the call.
    // They are put back in two steps: mirrorY before the remaining pieces, mirrorX at the end.
    Animation* corner = framePieces.cornerTop.Get();
    corner->mirrorX = false;
    corner->mirrorY = true;
    corner->UpdateFrame();
    corner->Draw(renderer, {tip.rect.x, tip.rect.y}, Color::White);
    corner->mirrorY = false;
    DrawFramePieces(renderer, draws.data() + kEdges + 4, 8, Color::White);
    corner->mirrorX = true;
    renderer->transform2D = saved;
}

} // namespace Game
