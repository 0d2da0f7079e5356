/*
 * Runs the title screen while large pictures are read in the background of its animation, a few
 * per frame. Init sets up the scenery, the bar and the list of picture files. Each Update advances
 * progress over five seconds, shows it eased on the bar, and has LoadUpTo read the matching share
 * of the list. Once the bar is full, a touch asks for the main menu.
 */
#include "screens/StartScreen.h"

#include "engine/files/cFileManager.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Image.h"
#include "framework/render/Math.h"
#include "framework/render/Widescreen.h"
#include "gui/WidgetStyle.h"
#include "objects/AnimationObject.h"
#include "screens/Sunshine.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kStartLoadSeconds = 5.0f;
constexpr float kStartLogoX = 15.0f;
constexpr float kStartBarY = 675.0f;
constexpr const char* kStartLoadingBases[] = {"data\\images\\kelvor", "data\\images\\druid",
                                              "data\\images\\gui", "data\\images\\objects"};

// 0 at the start, 1 at the end, a sine's half swing between.
float StartBarEased(float progress)
{
    // The ends are returned exactly, not through the sine, because Ready needs the bar to reach a
    // full 1. Between them, 0.25 gives about 0.15 and 0.5 gives 0.5.
    if (progress <= 0.0f) {
        return 0.0f;
    }
    if (progress >= 1.0f) {
        return 1.0f;
    }
    return (Math::Sin(progress * Math::Pi - Math::HalfPi) + 1.0f) / 2.0f;
}

} // namespace

StartScreen::StartScreen()
{
    Init();
}

void StartScreen::Init()
{
    const HandleOf<AnimationObject> background =
        New<AnimationObject>("data\\images\\StartScreen\\background");
    background->x = -kWidescreenMaxOffset;
    background->y = 0.0f;
    // Layer 0 is the background, 1 the sunshine and 2 the logo and the bar.
    background->layer = 0;
    background->animation->sprite->useCache = 0;
    AddObject(background);
    AddSunshineEffects(*this, 1);
    const HandleOf<AnimationObject> logo =
        New<AnimationObject>("data\\images\\gui\\logo\\main_menu_logo");
    logo->x = kStartLogoX;
    // The logo keeps the height it was created with, only snapped; its x is set outright.
    logo->y = Snap(logo->y);
    logo->layer = 2;
    AddObject(logo);
    bar = New<ProgressBar>(0.0f, String("data\\images\\StartScreen\\start_screen_bar"), true);
    bar->showText = true;
    bar->waitForKey = true;
    bar->x = Snap((1024.0f - bar->w) / 2.0f);
    bar->y = kStartBarY;
    bar->layer = 2;
    AddObject(bar);
    loaded = 0;
    for (const char* base : kStartLoadingBases) {
        AddLoadingImage(String(base));
    }
}

void StartScreen::AddLoadingImage(const String& base)
{
    const String numbered = base + String("_00.png");
    const String plain = base + String(".png");
    // The numbered file wins when both exist, and a base with neither adds nothing, so the list
    // may be shorter than the table of bases.
    if (FileExists(numbered.Chars())) {
        loadingList.Add(numbered);
    } else if (FileExists(plain.Chars())) {
        loadingList.Add(plain);
    }
}

bool StartScreen::Ready() const
{
    return bar->value >= 1.0f;
}

void StartScreen::OnTouchDown(const FloatPoint& point, int32_t id)
{
    GameScreen::OnTouchDown(point, id);
    if (Ready()) {
        gGame->RequestScreen(ScreenCode::MainMenu);
    }
}

void StartScreen::Update(float dt)
{
    GameScreen::Update(dt);
    int32_t target = loadingList.Count();
    if (bar->value < 1.0f) {
        progress = std::clamp(progress + dt / kStartLoadSeconds, 0.0f, 1.0f);
        bar->SetValue(StartBarEased(progress));
        // The share follows the linear progress, not the eased bar value, so the reads are spread
        // evenly: with four files, progress 0.6 gives 2.4, cut to 2. At progress 1 the target is
        // the whole list.
        target = static_cast<int32_t>(static_cast<float>(loadingList.Count()) * progress);
    }
    LoadUpTo(target);
}

void StartScreen::LoadUpTo(int32_t target)
{
    // Loaded keeps its place between calls, so an entry is read once; a long frame may read
    // several.
    for (; loaded < target; ++loaded) {
        ResourceRef<Image> image(Resources::GetImage(loadingList.At(loaded)));
        // A picture that could not be read counts as loaded, but is not kept.
        if (image && image->width > 0) {
            gGame->preloadedImages.Add(image);
        }
    }
}

} // namespace Game
