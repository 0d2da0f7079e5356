/*
 * Drives the choice of video mode through settings, key presses and window notifications, and
 * compares the recorded initialisations with the expected ones. The first choice initialises the
 * mode at once; a later one only marks it pending, and the next GameFrame applies it, tells the
 * listener and empties the render target cache.
 */
#include "GameFixture.h"

#include "framework/core/New.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "framework/render/Image.h"
#include "framework/render/RenderTargetCache.h"
#include "framework/render/Renderer.h"
#include "platform/window/VirtualKeys.h"

namespace gametest {
namespace {

using VideoModeTest = GameTest;

// Bit 29 of a key message's lParam is set while Alt is held down.
constexpr int32_t kAlt = 1 << 29;

TEST_F(VideoModeTest, TheDesktopShapeChoosesTheVirtualWidth)
{
    struct Case {
        int desktopWidth;
        int desktopHeight;
        bool fullScreen;
        int width;
        int offset;
    };
    // The wide width is twice the rounded half of 768 * desktop width / height: 1680x1050 gives
    // 614.4, so 614 and 1228, with an offset of (1228 - 1024) / 2 = 102. A 3:2 desktop still gets
    // 1024, and 2560x1080 stops at 1366.
    const Case cases[] = {
        {1920, 1080, false, 1024, 0}, // a window is always 4:3
        {1024, 768, true, 1024, 0},    {1280, 1024, true, 1024, 0},
        {1440, 960, true, 1024, 0},    {1680, 1050, true, 1228, 102},
        {1280, 800, true, 1228, 102},  {1920, 1080, true, 1366, 171},
        {1280, 768, true, 1280, 128},  {2560, 1080, true, 1366, 171},
        {1708, 1024, true, 1280, 128}, // 640.5 points: an exact half rounds down
        {1709, 1024, true, 1282, 129}, // 640.875 points round up
        {0, 0, true, 1024, 0},         // no desktop known
    };
    for (const Case& c : cases) {
        // Each row must see only its own initialisation.
        inits.clear();
        SetDesktop(c.desktopWidth, c.desktopHeight);
        ChooseVideoMode(c.fullScreen);
        const std::string what = std::to_string(c.desktopWidth) + "x" +
                                 std::to_string(c.desktopHeight) +
                                 (c.fullScreen ? " full screen" : " window");
        EXPECT_EQ(inits, (std::vector<VideoInit>{{c.width, 768, 32, c.fullScreen, -1}})) << what;
        EXPECT_EQ(gWidescreen, c.width > 1024) << what;
        EXPECT_EQ(gWidescreenOffset, c.offset) << what;
    }
}

TEST_F(VideoModeTest, TheFirstFullScreenSettingChoosesAtOnceLaterOnesAtTheNextFrame)
{
    SetDesktop(1920, 1080);
    gKeyStates[uint8_t{'A'}] = 1;
    SetFullscreen(true);
    EXPECT_EQ(inits, (std::vector<VideoInit>{{1366, 768, 32, true, -1}}));
    // A held key is released by the switch, and below also when the change is still pending.
    EXPECT_EQ(gKeyStates[uint8_t{'A'}], 0);

    inits.clear();
    gKeyStates[uint8_t{'A'}] = 1;
    SetFullscreen(false);
    EXPECT_TRUE(inits.empty());
    EXPECT_TRUE(gVideoMode.pending);
    EXPECT_EQ(gKeyStates[uint8_t{'A'}], 0);
    GameFrame();
    EXPECT_EQ(inits, (std::vector<VideoInit>{{1024, 768, 32, false, -1}}));
    EXPECT_FALSE(gVideoMode.pending);
    EXPECT_EQ(gWidescreenOffset, 0);
}

struct ModeListener : __BaseClass__ {
    void OnVideoModeChanged(bool fullScreen) { heard.push_back(fullScreen); }
    std::vector<bool> heard;
};

TEST_F(VideoModeTest, TheListenerHearsEachAppliedChangeWithTheFlag)
{
    HandleOf<ModeListener> listener = New<ModeListener>();
    gVideoMode.listener =
        VideoModeListener::To<ModeListener, &ModeListener::OnVideoModeChanged>(listener.Index());
    SetFullscreen(true); // the first choice is no change
    GameFrame();
    SetFullscreen(false);
    GameFrame();
    // A second frame with nothing pending must not report the change again.
    GameFrame();
    EXPECT_EQ(listener->heard, (std::vector<bool>{false}));
}

TEST_F(VideoModeTest, AnAppliedChangeEmptiesTheRenderTargetCache)
{
    gRenderer = new Renderer();
    RenderTargetCache& cache = *gRenderer->GetRenderTargetCache();
    RenderTargetSlot* slot = nullptr;
    // The cache keeps the address of slot: it is set to null further down without another call
    // that names it.
    cache.Acquire(ResourceRef<Image>(), {0, 0, 0.5f, 0.5f}, &slot);
    SetFullscreen(true); // the first choice is no change
    GameFrame();
    EXPECT_NE(slot, nullptr);
    EXPECT_TRUE(cache.dirty);
    SetFullscreen(false);
    GameFrame();
    EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(cache.dirty);
    // The entry itself stays in the cache; only its slot is taken away.
    EXPECT_EQ(cache.EntryCount(), 1);
    delete gRenderer;
    // The global must not keep pointing at the deleted renderer.
    gRenderer = nullptr;
}

TEST_F(VideoModeTest, AltEnterSwitchesAtOnceBeforeTheFirstModeAndAtTheNextFrameAfter)
{
    // Message 256 is WM_KEYDOWN.
    OnWindowMessage(256, platform::VK_RETURN, kAlt);
    EXPECT_EQ(inits, (std::vector<VideoInit>{{1024, 768, 32, true, -1}}));
    EXPECT_TRUE(gVideoMode.fullScreen);

    inits.clear();
    OnWindowMessage(256, platform::VK_RETURN, kAlt);
    // The wanted mode flips with the key press, while the initialisation waits for the frame.
    EXPECT_FALSE(gVideoMode.fullScreen);
    EXPECT_TRUE(inits.empty());
    GameFrame();
    EXPECT_EQ(inits, (std::vector<VideoInit>{{1024, 768, 32, false, -1}}));
}

TEST_F(VideoModeTest, EnterWithoutAltLeavesTheModeAlone)
{
    // Using up the first choice here means that a wrongly handled Enter would show as pending.
    SetFullscreen(false);
    OnWindowMessage(256, platform::VK_RETURN, 0);
    EXPECT_FALSE(gVideoMode.fullScreen);
    EXPECT_FALSE(gVideoMode.pending);
    EXPECT_EQ(gKeyStates[platform::VK_RETURN], 1);
}

TEST_F(VideoModeTest, MaximisingAWindowSwitchesToFullScreen)
{
    SetFullscreen(false);
    OnWindowMessage(0, 6, 0);
    EXPECT_TRUE(gVideoMode.fullScreen);
    EXPECT_TRUE(gVideoMode.pending);

    // Cleared by hand, so that a repeated notification which asked for the mode again would set it
    // and be noticed.
    gVideoMode.pending = false;
    OnWindowMessage(0, 6, 0); // already full screen
    OnWindowMessage(0, 4, 0); // other notifications do nothing
    EXPECT_TRUE(gVideoMode.fullScreen);
    EXPECT_FALSE(gVideoMode.pending);
}

} // namespace
} // namespace gametest
