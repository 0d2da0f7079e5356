/*
 * Drives the whole game for the level tests and reads back what it did. A new fixture object is
 * built for each case, so the running game lives in a static pointer: SetUp resumes it or starts
 * another, TearDown keeps or ends it, and a listener ends it with its suite. Tests write level
 * files, load a level, post input and step. Steps do not draw; picture reads draw when needed, and
 * frameDrawn tells whether the back buffer still shows the game.
 */
#include "LevelFixture.h"

#include "engine/app/App.h"
#include "engine/config/Config.h"
#include "engine/graphics/CRenderTarget.h"
#include "engine/graphics/CSurfaceTexture.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/sound/EngineSound.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundManager.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "gamedata/TextInfo.h"
#include "hud/GoalCompletedEffect.h"
#include "hud/LevelCompletedManager.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/sound/SoundDevice.h"
#include "platform/window/MessageLoop.h"
#include "screens/SplashScreen.h"
#include "support/TempDir.h"
#include "tools/levelplay/HeadlessGame.h"
#include "units/people/Human.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace leveltest {

namespace fs = std::filesystem;

namespace {

// The file name of a sound without its folder and extension.
std::string SoundStem(std::string path)
{
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so a bare file name is
    // kept whole.
    path = path.substr(path.find_last_of("\\/") + 1);
    // Cuts at the first dot: "click.ogg" gives "click", and so would "click.a.ogg". A name without
    // a dot stays as it is.
    return path.substr(0, path.find('.'));
}

// Pads to two digits at least: "level_" and 3 give "level_03.bin", while 120 gives
// "level_120.bin".
std::string Numbered(const char* prefix, int32_t number)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d.bin", prefix, number);
    return name;
}

// GoogleTest has a current suite only while one runs, so this must be called from within a test's
// set-up, body or tear-down.
std::string CurrentSuite()
{
    return testing::UnitTest::GetInstance()->current_test_suite()->name();
}

// A suite's shared game ends with the suite, before another suite's fixture
// takes the engine's singletons.
class SharedStartEnd : public testing::EmptyTestEventListener {
    void OnTestSuiteEnd(const testing::TestSuite&) override { LevelFixture::EndSharedStart(); }
};

// Registers the listener during static initialisation, before the tests run. GoogleTest's listener
// list owns it from then on, so nothing here deletes it.
testing::TestEventListener* const kSharedStartEnd = [] {
    auto* listener = new SharedStartEnd;
    testing::UnitTest::GetInstance()->listeners().Append(listener);
    return listener;
}();

} // namespace

std::unique_ptr<SharedStart> LevelFixture::shared;

fs::path LevelFixture::WriteWork(const std::string& name, const std::string& bytes)
{
    // Noted before the file is touched, so that PutBackWritten knows every name a case has
    // replaced.
    if (shared) {
        shared->Wrote(name);
    }
    // Must come before the stream opens: opening a path that leads through a link would overwrite
    // the file in the built game folder.
    testsupport::Unlink(work, name);
    const fs::path file = work / name;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void LevelFixture::SetUp()
{
    // The flag is static and outlives the case before, whose picture must not pass for this one's.
    frameDrawn = false;
    // A running game is reused only by its own suite and only when the fixture has not asked for a
    // fresh start; otherwise the old one ends before the new one takes its place.
    if (shared && shared->suite == CurrentSuite() && !freshStart) {
        work = shared->Work();
        Resume();
    } else {
        EndSharedStart();
        // A failed ASSERT leaves only the function it stands in. The wrapper makes SetUp return as
        // well, before the object table of a game that never started is used.
        ASSERT_NO_FATAL_FAILURE(StartShared());
    }
    // The random source starts from the system clock; a fixed start makes
    // every run draw the same (fog, jobs' picks), so a failure repeats.
    ObjectTable::Instance->randomState = kRandomSeed;
}

void LevelFixture::StartShared()
{
    shared = std::make_unique<SharedStart>(CurrentSuite());
    work = shared->Work();
    // The engine empties its cache folder, where the GL driver would keep
    // shaders; one folder beside the game keeps them for every test.
    shared->SetEnv("MESA_SHADER_CACHE_DIR",
                   (fs::path(KELVORS_GAME_DIR).parent_path() / "shader-cache").string());
    LinkData();
    // Sounds end by the game's clock, as they would for a player, however
    // fast or slow the steps run.
    platform::SetDefaultSoundOutput(platform::SoundOutput::Clock);
    // The result is kept because EndSharedStart stops the game only if it did start.
    shared->started = levelplay::StartGame();
    ASSERT_TRUE(shared->started);
    // Taken before any case runs; each later Resume returns to this snapshot.
    shared->RememberStart();
}

void LevelFixture::Resume()
{
    // The case before left its level, sounds, input, log and level files.
    platform::Msg msg;
    // The loop body is empty on purpose: each call takes a waiting message off the queue until
    // none is left.
    while (platform::PeekMessage(msg, true)) {
    }
    ClearKeyStates();
    gInput = InputState{};
    gPointerPosition = kNoPointer;
    gGame->currentLevel.Release();
    gGame->focus.Release();
    gGame->pendingScreen = Game::Game::kNoScreen;
    gGame->fade = -1.0f;
    // Both screen handles move to a new splash screen, so neither keeps the old level as the
    // screen to show or return to. This precedes RestoreStart, which expects the level gone.
    gGame->currentScreen = New<Game::SplashScreen>();
    gGame->previousScreen = gGame->currentScreen;
    shared->RestoreStart();
    SoundManager::Instance->StopAll();
    // Played and Playing read the manager's instance list, so sounds of the case before would
    // otherwise be counted in the next.
    SoundManager::Instance->PruneInstances();
    if (auto* ambient = Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound)) {
        ambient->StopAll();
        ambient->StartMenuMusic();
    }
    LogClose();
}

void LevelFixture::TearDown()
{
    // The walk grid is compared last, and only with a shared game present, because the check reads
    // the live game and loads the map file again.
    if (HasFailure() || freshStart || (shared && SharedStart::WalkGridChanged())) {
        EndSharedStart();
    } else if (shared) {
        shared->PutBackWritten();
    }
}

// Does nothing when no game is shared, so the listener, SetUp and TearDown may each call it
// without asking first.
void LevelFixture::EndSharedStart()
{
    if (!shared) {
        return;
    }
    if (shared->started) {
        levelplay::StopGame();
    }
    platform::SetDefaultSoundOutput(platform::SoundOutput::Stream);
    // Comes after the game has stopped, because this destroys the folder objects the game was
    // running in.
    shared.reset();
}

void LevelFixture::LinkData()
{
    const fs::path game = KELVORS_GAME_DIR;
    // A copy, unlike the links below, so a change to it in the working folder does not reach the
    // built game.
    fs::copy_file(game / "game.ini", work / "game.ini");
    fs::create_symlink(game / "libpyro.so", work / "libpyro.so");
    testsupport::LinkTree(game / "data", work / "data");
}

// The number goes into both the file name and the editor's name: 3 writes level_03.bin with an
// editor named Levels\level_03.
void LevelFixture::WriteLevel(int32_t number, const std::string& objects)
{
    const std::string name = Numbered("level_", number);
    char level[32];
    std::snprintf(level, sizeof level, "Levels\\level_%02d", number);
    WriteWork("data/settings/levels/" + name, std::string("<level><editor name=\"") + level +
                                                  "\" type=\"1\">" + objects + "</editor></level>");
}

void LevelFixture::WriteLevelMetadata(int32_t number, const std::string& fields)
{
    const std::string name = Numbered("level_metadata_", number);
    WriteWork("data/settings/levels/" + name, "<level>" + fields + "</level>");
}

void LevelFixture::AddLevelRows(int32_t number)
{
    // Level n needs n rows: with 10 rows present, 12 adds two, and 8 adds none.
    while (gGame->levelsInfo.Count() < number) {
        Game::LevelInfo row;
        row.InitDefaults();
        gGame->levelsInfo.Add(row);
    }
}

Game::Level& LevelFixture::LoadLevel(int32_t number)
{
    Game::Level& level = levelplay::LoadLevel(number);
    if (!playTutorial) {
        levelplay::DropTutorial(level);
    }
    return level;
}

Game::Level& LevelFixture::Level()
{
    return levelplay::CurrentLevel();
}

Game::LevelCompletedManager& LevelFixture::StartEnding(bool failed)
{
    HandleOf<Game::LevelCompletedManager> end = New<Game::LevelCompletedManager>(failed);
    // The level's field is set before the ending starts, so code that looks for the ending through
    // the level finds it from its first moment.
    Level().completedManager = end;
    Game::GameScreen::Add(gGame->currentScreen, end);
    end->Start();
    return *end;
}

void LevelFixture::Step(int frames)
{
    // Drawing costs most of a step on the software driver; only what a test
    // reads back needs it.
    for (int i = 0; i < frames; ++i) {
        levelplay::Step(false);
        // Each step makes the last picture stale. With zero frames the loop does not run and a
        // picture already drawn stays valid.
        frameDrawn = false;
    }
}

bool LevelFixture::StepUntil(int frames, const std::function<bool()>& done)
{
    // The condition is checked before each step and once more at the end. With 3 frames it may be
    // called four times, and if it holds at once no step is taken, so it should have no side
    // effects.
    for (int i = 0; i < frames && !done(); ++i) {
        Step();
    }
    return done();
}

bool LevelFixture::StepUntilGoalsLanded(int frames)
{
    return StepUntil(frames, [] {
        // Collected anew at each check, since a step can add or remove effects. An empty list
        // satisfies none_of, so with no effects this succeeds without a step.
        const std::vector<Game::GoalCompletedEffect*> flights =
            ObjectsOf<Game::GoalCompletedEffect>();
        return std::none_of(
            flights.begin(), flights.end(),
            [](const Game::GoalCompletedEffect* flight) { return flight->particles->playing; });
    });
}

bool LevelFixture::StepUntilEverybodyIsIn(int frames)
{
    return StepUntil(frames, [] {
        const std::vector<Game::Human*> humans = ObjectsOf<Game::Human>();
        return std::none_of(humans.begin(), humans.end(),
                            [](const Game::Human* human) { return human->outside; });
    });
}

void LevelFixture::Click(int x, int y, bool right)
{
    levelplay::PostClick(x, y, right);
}

void LevelFixture::MoveTo(int x, int y)
{
    levelplay::PostMove(x, y);
}

// Uses the object's position as it stands, with no camera offset; x 100 and width 64 give 132.
// ClickTouchCentre handles objects in camera space.
void LevelFixture::ClickCentre(const Game::GameObject& object)
{
    PointAndClick(static_cast<int>(object.x + object.w / 2),
                  static_cast<int>(object.y + object.h / 2));
}

void LevelFixture::ClickTouchCentre(Game::GameObject& object)
{
    const FloatRect area = object.TouchArea();
    FloatPoint centre{area.x + area.width / 2, area.y + area.height / 2};
    // The pointer works in screen coordinates, so the camera offset is added here: a centre at 120
    // with an offset of -30 is clicked at 90.
    if (object.IsInCameraSpace()) {
        const FloatPoint offset = Level().CameraOffset();
        centre = {centre.x + offset.x, centre.y + offset.y};
    }
    PointAndClick(static_cast<int>(centre.x), static_cast<int>(centre.y));
}

void LevelFixture::PointAndClick(int x, int y)
{
    MoveTo(x, y);
    // The step between moving and clicking lets the game notice what is under the pointer, since a
    // press goes to the hovered object.
    Step();
    Click(x, y);
    Step();
}

platform::PixelImage LevelFixture::Screenshot()
{
    if (!frameDrawn) {
        Draw();
    }
    return grGetDevice()->ReadBackBuffer();
}

platform::PixelImage LevelFixture::ReadTarget(const ResourceRef<Image>& target)
{
    if (!frameDrawn) {
        Draw();
    }
    return grGetDevice()->ReadSurface(*target->renderTarget->ColourSurface()->GetD3DSurface());
}

// Draws whatever frameDrawn says, for a test that has changed objects without stepping, which the
// flag does not notice.
platform::PixelImage LevelFixture::DrawFrame()
{
    Draw();
    return grGetDevice()->ReadBackBuffer();
}

int LevelFixture::DarkPixelsUnder(const std::vector<Game::GameObject*>& objects, int brightness)
{
    // Far wider than the 1024 by 768 screen, so the shifted objects fall outside the frame.
    constexpr float kAway = 4096.0f;
    for (Game::GameObject* object : objects) {
        object->x += kAway;
    }
    // Screenshot would not do here: it could return a frame drawn before the objects were moved.
    const platform::PixelImage frame = DrawFrame();
    int dark = 0;
    for (Game::GameObject* object : objects) {
        // The object returns to its place first, because the rectangle below is read from its own
        // position.
        object->x -= kAway;
        for (int y = static_cast<int>(object->y); y < static_cast<int>(object->y + object->h);
             ++y) {
            for (int x = static_cast<int>(object->x); x < static_cast<int>(object->x + object->w);
                 ++x) {
                const Rgb pixel = Pixel(frame, x, y);
                // The limit itself is not dark: with 90, a pixel of 30, 30, 29 counts and one of
                // 30, 30, 30 does not. Pixels shared by overlapping objects count once for each.
                dark += pixel.r + pixel.g + pixel.b < brightness ? 1 : 0;
            }
        }
    }
    return dark;
}

platform::PixelImage LevelFixture::DrawnAlone(const std::function<void(Renderer*)>& draw,
                                              Color background)
{
    gRenderer->BeginFrame();
    // The same matrix as the game's frame, so the drawing can use virtual-screen coordinates.
    gRenderer->SetTransform(Game::Game::ScreenMatrix(*gRenderer));
    grClearRenderTarget(nullptr, background.ToArgb());
    draw(gRenderer);
    gRenderer->EndFrame(false);
    grPresent(nullptr, nullptr);
    // The back buffer now holds only this drawing, so the next Screenshot has to draw the game
    // again.
    frameDrawn = false;
    return grGetDevice()->ReadBackBuffer();
}

void LevelFixture::Draw()
{
    gRenderer->BeginFrame();
    gGame->Draw(gRenderer);
    gRenderer->EndFrame(false);
    grPresent(nullptr, nullptr);
    frameDrawn = true;
}

fs::path LevelFixture::UserFile(const std::string& name) const
{
    std::string folder = appGetUserFolder();
    return Native(folder) / name;
}

std::string LevelFixture::Log() const
{
    LogClose();
    return testsupport::TempDir::Read(Native(appGetTempFolder()) / "gerr.log");
}

Rgb Pixel(const platform::PixelImage& frame, int x, int y)
{
    const uint8_t* p = frame.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    return {p[0], p[1], p[2]};
}

// The tolerance is inclusive: with 5, channel values 100 and 105 are near and 100 and 106 are not.
// One channel out of range is enough to fail.
bool Near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Walks the size of the first frame and reads the second at the same points, so the second must be
// at least as large. Alpha plays no part.
int DifferentPixels(const platform::PixelImage& a, const platform::PixelImage& b, int tolerance)
{
    int count = 0;
    for (uint32_t y = 0; y < a.height; ++y) {
        for (uint32_t x = 0; x < a.width; ++x) {
            const int ix = static_cast<int>(x);
            const int iy = static_cast<int>(y);
            count += Near(Pixel(a, ix, iy), Pixel(b, ix, iy), tolerance) ? 0 : 1;
        }
    }
    return count;
}

bool LevelFixture::Shows(const Handle& textInfo, const char16_t* text)
{
    const auto& shown =
        *Game::ObjectAs<Game::FormattedText>(Game::ObjectAs<Game::TextInfo>(textInfo)->Text);
    const Handle wanted = Game::NewFormattedText(WString(text), gGame->defaultFont, -1, false);
    const auto& laidOut = *Game::ObjectAs<Game::FormattedText>(wanted);
    // Comparing the counts first keeps the index valid for both lists in the loop, which stops at
    // the first difference. Only symbols are compared, not positions or colours.
    bool same = shown.glyphs.Count() == laidOut.glyphs.Count();
    for (int32_t i = 0; same && i < shown.glyphs.Count(); ++i) {
        same = shown.glyphs.At(i).symbol == laidOut.glyphs.At(i).symbol;
    }
    return same;
}

int LevelFixture::Played(const std::string& name)
{
    return static_cast<int>(Playing(name).size());
}

// The name must match the file stem exactly, including case. The pointers refer to instances held
// by the sound manager, so use them before a later step can drop the sounds.
std::vector<const SoundInstance*> LevelFixture::Playing(const std::string& name)
{
    std::vector<const SoundInstance*> found;
    for (const EngineRef<SoundInstance>& instance : SoundManager::Instance->Instances()) {
        const EngineSound* sound = instance->sound;
        if (sound != nullptr && SoundStem(sound->name.c_str()) == name) {
            found.push_back(instance.Get());
        }
    }
    return found;
}

} // namespace leveltest
