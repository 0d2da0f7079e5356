#pragma once

// The one level fixture of the game's tests: the whole game, headless, on the
// built demo content.
//
// The cases of one suite share a start: the first starts the engine (hidden
// window, graphics on the offscreen driver, sound played out by the manual
// clock) and the game's start-up on that clock in a working folder of its
// own, game.ini and the data folder's entries linked from the built game
// folder (WriteWork makes the folders it writes into real ones), fresh user
// data and log folders. Each later case finds the game back at its splash
// screen with its sounds stopped, no input waiting, a new log and the files
// the case before wrote put back, as a player going on to another level would
// find it; the random source starts at the same place in every case. A
// failed case, a case that changed its level's walk grid in place and the
// suite's end stop the game; a fixture whose cases each need a start of their
// own sets freshStart. The log is on (game.ini).
//
//     WriteLevel(3, R"(<editor name="Objects\01_comics" type="3" x="10" y="20"/>)");
//     Game::Level& level = LoadLevel(3);
//     Click(500, 300);
//     Step(10);
//     EXPECT_EQ(Pixel(Screenshot(), 512, 384) ...);

#include "SharedStart.h"
#include "engine/EngineFolderTest.h"
#include "flow/Level.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Color.h"
#include "framework/render/Image.h"
#include "objects/GameObject.h"
#include "platform/graphics/GraphicsTypes.h"
#include "tools/levelplay/HeadlessGame.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Renderer;
class SoundInstance;

namespace Game {
class LevelCompletedManager;
}

namespace leveltest {

class LevelFixture : public EngineFolderTest {
protected:
    // One update step of the game: 17 ms.
    static constexpr uint32_t kStepMs = levelplay::kStepMs;
    // The same step in seconds, as an update takes it.
    static constexpr float kDt = kStepMs / 1000.0f;
    // Steps that make a second of play, a little over.
    static constexpr int kStepsPerSecond = 59;
    // Where the game's random source starts in every test.
    static constexpr uint32_t kRandomSeed = 1234;

    // The levels loaded keep their tutorial tips.
    bool playTutorial = false;
    // Set by a fixture's constructor: each case starts the game anew.
    bool freshStart = false;

    void SetUp() override;
    void TearDown() override;

    // data/settings/levels/level_NN.bin: a level whose placed objects are the
    // given <editor> elements (kinds of the demo descriptors). Write it before
    // the level first loads; it takes level n's pictures and settings.
    void WriteLevel(int32_t number, const std::string& objects);
    // data/settings/levels/level_metadata_NN.bin: the given fields of a
    // <level> element in the metadata element form.
    void WriteLevelMetadata(int32_t number, const std::string& fields);

    // A file of the working folder; the linked folders on its way become real
    // folders first, so that no test writes into the build's data.
    std::filesystem::path WriteWork(const std::string& name, const std::string& bytes);

    // Empty rows added to the level table up to level n, for test levels
    // past the demo's.
    static void AddLevelRows(int32_t number);
    // Makes level n the current screen as the screen switch does (load, then
    // the walk map's refresh); n needs a row in the level table. Its tips
    // are dropped unless playTutorial is set.
    Game::Level& LoadLevel(int32_t number);
    static Game::Level& Level();
    // The current level's ending, started as the level starts it on the
    // frame after the win (or the loss, when failed).
    static Game::LevelCompletedManager& StartEnding(bool failed = false);
    // The current level's objects of class T, in list order.
    template <class T> static std::vector<T*> ObjectsOf()
    {
        std::vector<T*> found;
        for (const Handle& object : Level().objects) {
            if (T* typed = Game::ObjectAs<T>(object)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Frames of the game: each advances the clock by one step, handles the
    // input posted so far and updates once. They are not drawn: what draws
    // changes nothing the update reads, and the picture reads below draw.
    void Step(int frames = 1);
    // Steps until done() holds, at most `frames`; false when it never did.
    bool StepUntil(int frames, const std::function<bool()>& done);
    // A press and release of the left (or right) button at a virtual-screen
    // point, handled on the next step.
    void Click(int x, int y, bool right = false);
    // The pointer moved there with no button held.
    void MoveTo(int x, int y);
    // The pointer onto the object's centre for a step, then a click there
    // and the step that handles it.
    void ClickCentre(const Game::GameObject& object);
    // The same at the centre of its touch area, where the screen looks for a
    // map object under the pointer.
    void ClickTouchCentre(Game::GameObject& object);
    // The pointer to the point for a step, then a click and its step.
    void PointAndClick(int x, int y);
    // Steps until no goal's sparkles fly any more (at most `frames`), so
    // that every goal reached so far is confirmed; false when some still fly.
    bool StepUntilGoalsLanded(int frames);
    // Steps until every settler is inside again (at most `frames`), so that
    // nobody stands in front of what a test reads back; false when one stays out.
    bool StepUntilEverybodyIsIn(int frames);
    // The game as the last step left it: drawn, unless a frame drawn since
    // shows it already, and read back.
    static platform::PixelImage Screenshot();
    // A frame of the game as it stands, drawn without a step, and read back.
    static platform::PixelImage DrawFrame();
    // The pixels darker than `brightness` (the sum of the three channels)
    // within the objects' rectangles on a frame drawn without them: what
    // they stand over, such as a border's rule under a button.
    static int DarkPixelsUnder(const std::vector<Game::GameObject*>& objects, int brightness);
    // What the drawing alone leaves on a frame cleared to the colour, with
    // the virtual screen mapped as the game's frame maps it; read back. The
    // next picture read draws the game anew.
    static platform::PixelImage DrawnAlone(const std::function<void(Renderer*)>& draw,
                                           Color background = Color::Black);
    // A render-target picture (a night or fog map) as the frame of the last
    // step draws it.
    static platform::PixelImage ReadTarget(const ResourceRef<Image>& target);
    // Plays of the named sound ("wrongclick") that the sound manager keeps.
    static int Played(const std::string& name);
    // The live instances of the named sound.
    static std::vector<const SoundInstance*> Playing(const std::string& name);

    // Whether a text item (a Game::TextInfo) shows the text: its glyphs are
    // those of the text laid out anew in the main font.
    static bool Shows(const Handle& textInfo, const char16_t* text);

    // A file the game wrote into the user data folder.
    std::filesystem::path UserFile(const std::string& name) const;
    // Everything logged so far (the log is closed to read it).
    std::string Log() const;

public:
    // Stops the game that the cases of a suite share, if one runs.
    static void EndSharedStart();

private:
    void StartShared();
    static void Resume();
    void LinkData();
    // Draws the game as it stands into the back buffer.
    static void Draw();

    // Whether the back buffer shows the game as the last step left it.
    static inline bool frameDrawn = false;
    static std::unique_ptr<SharedStart> shared;
};

// The colour of a pixel of a frame, without its alpha.
struct Rgb {
    int r;
    int g;
    int b;
};
Rgb Pixel(const platform::PixelImage& frame, int x, int y);
// Each channel within the tolerance.
bool Near(const Rgb& a, const Rgb& b, int tolerance);
// Pixels of two frames of one size that are not Near each other.
int DifferentPixels(const platform::PixelImage& a, const platform::PixelImage& b, int tolerance);

} // namespace leveltest
