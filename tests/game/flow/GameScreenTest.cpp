// The screen base: its update pass, depth order, drawing passes and the shake.
#include "ScreenTest.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"

#include <cmath>
#include <functional>

namespace flowtest {
namespace {

using Game::ObjectAs;

// A block that runs a step of the test's in its update.
class Scripted : public Block {
public:
    Scripted(std::string name, std::function<void(Scripted&)> step)
        : Block(std::move(name)), step(std::move(step))
    {
    }
    void Update(float dt) override
    {
        // The base records the update first, so whatever the step causes stands after it in the
        // log, as "adding update" before "newcomer added".
        Block::Update(dt);
        step(*this);
    }
    std::function<void(Scripted&)> step;
};

// Red in its left half, blue in its right half.
class TwoTone : public Block {
public:
    TwoTone() : Block("two tone") {}
    void Draw(Renderer* renderer) override
    {
        const FloatRect src{0.0f, 0.0f, 1.0f, 1.0f};
        // No image is given, so the quad shows its tint alone and the test can compare pure
        // colours.
        renderer->DrawImage(ResourceRef<Image>(), {x, y, w / 2.0f, h}, src, Color::Red);
        renderer->DrawImage(ResourceRef<Image>(), {x + w / 2.0f, y, w / 2.0f, h}, src, Color::Blue);
    }
};

// Holds another object; only Unlink lets it go.
class Linked : public Block {
public:
    explicit Linked(std::string name) : Block(std::move(name)) {}
    // Recorded in the destructor, so the log proves that the object is really gone and not merely
    // off the list.
    ~Linked() override { Record("destroyed"); }
    void Unlink() override { other.Release(); }
    Handle other;
};

// Drawing sorts the screen's own list in place, so the ids read from it after a frame are the
// drawing order.
std::vector<int32_t> IdsInListOrder()
{
    std::vector<int32_t> ids;
    for (const Handle& object : ObjectAs<Game::GameScreen>(gGame->currentScreen)->objects) {
        ids.push_back(Game::ObjectOf(object)->id);
    }
    return ids;
}

using GameScreenTest = ScreenTest;

// One pass over a list that shrinks and grows under it. The flagged object goes right after its
// own update, and the one behind it still gets its turn. An object added on the way joins at the
// end and is updated in the same pass. First, adding, last and newcomer remain, which makes 4.
TEST_F(GameScreenTest, AnObjectFlaggedInItsUpdateLeavesInTheSamePassAndNoneIsSkipped)
{
    AddBlock("first", {});
    Screen().AddObject(
        New<Scripted>("leaving", [](Scripted& self) { self.flaggedForRemoval = true; }));
    Screen().AddObject(New<Scripted>("adding", [](Scripted& self) {
        // The name doubles as a flag that keeps the step from adding a second newcomer. The log
        // already holds the old name by then.
        if (self.name == "adding") {
            self.name = "added once";
            Screen().AddObject(New<Block>("newcomer"));
        }
    }));
    AddBlock("last", {});
    events.clear();

    Screen().Update(0.017f);
    EXPECT_EQ(events, (std::vector<std::string>{"first update", "leaving update", "leaving removed",
                                                "adding update", "newcomer added", "last update",
                                                "newcomer update"}));
    EXPECT_EQ(Screen().objects.Count(), 4);
    EXPECT_FLOAT_EQ(Screen().time, 0.017f);
}

TEST_F(GameScreenTest, APausedScreenRunsOnlyWhatRunsWhilePaused)
{
    const HandleOf<Block> map = AddBlock("map", {});
    const HandleOf<Block> dialog = AddBlock("dialog", {});
    // Both flags are cleared by hand, so that the pass shows which objects it makes ready: the
    // dialog, but not the map.
    map->readyToDraw = false;
    dialog->readyToDraw = false;
    dialog->runsWhilePaused = true;
    // An age of 0 would grow by 0.1 if the pass aged the map, so an exact 0 afterwards proves that
    // it was passed over.
    map->hoverAge = 0.0f;
    Screen().paused = true;
    events.clear();
    Screen().Update(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"dialog update"}));
    EXPECT_FALSE(map->readyToDraw);
    EXPECT_EQ(map->hoverAge, 0.0f);
    EXPECT_TRUE(dialog->readyToDraw);
}

TEST_F(GameScreenTest, TheHoverGlowRisesInAFifthOfASecondAndHoldsAfterATouch)
{
    const HandleOf<Block> block = AddBlock("glowing", {});
    block->hoverHighlight = true;
    Screen().hovered = block;
    // The glow rises by dt / 0.2: 0.1 s gives 0.5, and the next 0.15 s would lead to 1.25 but is
    // held at 1.
    Screen().Update(0.1f);
    EXPECT_FLOAT_EQ(block->hoverFade, 0.5f);
    Screen().Update(0.15f);
    EXPECT_EQ(block->hoverFade, 1.0f);

    block->hoverAge = 0.0f; // as a touch-down leaves it
    Screen().hovered.Release();
    // The touch is 0 s and then 0.7 s old as these two passes begin, so the glow holds. The third
    // begins at 0.8 s, past the limit, and takes 0.1 / 0.2 = 0.5 off.
    Screen().Update(0.7f);
    Screen().Update(0.1f);
    EXPECT_EQ(block->hoverFade, 1.0f) << "held while the touch is up to 0.75 s old";
    Screen().Update(0.1f);
    EXPECT_FLOAT_EQ(block->hoverFade, 0.5f);
    // A fall of 1.0 from 0.5 stops at 0.
    Screen().Update(0.2f);
    EXPECT_EQ(block->hoverFade, 0.0f);
}

TEST_F(GameScreenTest, RemovalTellsTheObjectAndEmptiesTheLinkedLists)
{
    const HandleOf<Block> block = AddBlock("kept", {});
    Array<Handle> registered;
    registered.Add(block);
    registered.Add(New<Block>("elsewhere"));
    Screen().linkedLists.Add(&registered);
    // An object that is not on the screen is ignored: the count stays, and the log at the end
    // holds no "removed" for it.
    Screen().RemoveObject(New<Block>("stranger"));
    EXPECT_EQ(Screen().objects.Count(), 1);

    Screen().RemoveObject(block);
    EXPECT_EQ(Screen().objects.Count(), 0);
    // The linked list loses the removed block and keeps the entry that was never on the screen.
    EXPECT_EQ(registered.Count(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"kept added", "kept removed"}));
}

TEST_F(GameScreenTest, AScreenUnlinksItsObjectsSoThatTheirCyclesGoWithIt)
{
    Handle screen = New<Game::GameScreen>();
    HandleOf<Linked> a = New<Linked>("a");
    HandleOf<Linked> b = New<Linked>("b");
    // Each object now holds the other, so their reference counts could not reach zero without
    // Unlink.
    a->other = b;
    b->other = a;
    Game::GameScreen::Add(screen, a);
    Game::GameScreen::Add(screen, b);
    // With the test's handles gone, the screen and the cycle itself are the only owners left.
    a.Release();
    b.Release();
    events.clear();
    screen.Release();
    // The log has no "removed": the end of a screen does not tell its objects that they leave, it
    // unlinks and drops them.
    EXPECT_EQ(events, (std::vector<std::string>{"a destroyed", "b destroyed"}));
}

TEST_F(GameScreenTest, DrawingSortsByDepthKeyThenById)
{
    // Keys: 1010 (layer 1 wins over y), 950, 1250, then two at 300.
    const int32_t a = AddBlock("a", {0, 0, 10, 10}, Color::White, 1)->id;
    // The key is the bottom edge plus 1000 for each layer. So a gets 0 + 10 + 1000 = 1010 and b
    // gets 900 + 50 = 950. A layer is no absolute rank: c, at 1200 + 50 = 1250 on layer 0, still
    // comes after a.
    const int32_t b = AddBlock("b", {0, 900, 10, 50})->id;
    const int32_t c = AddBlock("c", {0, 1200, 10, 50})->id;
    const int32_t older = AddBlock("older", {0, 250, 10, 50})->id;
    const int32_t newer = AddBlock("newer", {0, 290, 10, 10})->id;
    Draw([](Renderer& r) { Screen().Draw(&r); });
    // The two keys of 300 are equal, so the lower id goes first and the order does not change from
    // frame to frame.
    EXPECT_EQ(IdsInListOrder(), (std::vector<int32_t>{older, newer, b, a, c}));
}

TEST_F(GameScreenTest, ObjectsAreDrawnBackToFrontAndOnlyWhenReady)
{
    const HandleOf<Block> front = AddBlock("front", {100, 100, 100, 100}, Color::Red);
    // Added later but drawn first, since its bottom edge is at 150 and the front's at 200. The
    // pixel at (160, 120) lies in both and must be red; (160, 60) lies only in this one.
    AddBlock("back", {150, 50, 100, 100}, Color::Blue);
    const HandleOf<Block> unready = AddBlock("unready", {400, 100, 50, 50}, Color::Green);
    unready->readyToDraw = false;
    const HandleOf<Block> leaving = AddBlock("leaving", {500, 100, 50, 50}, Color::Green);
    leaving->flaggedForRemoval = true;
    const platform::PixelImage frame = DrawGame();
    ExpectPixels(frame, {{160, 120, {255, 0, 0}},
                         {160, 60, {0, 0, 255}},
                         {420, 120, {0, 0, 0}},
                         {520, 120, {0, 0, 0}}});
    EXPECT_GT(front->id, 0);
}

TEST_F(GameScreenTest, AFlippedPlacementIsMirroredAboutItsOwnCentre)
{
    Game::GameObjectEditor placement;
    placement.Flip = true;
    HandleOf<TwoTone> object = New<TwoTone>();
    object->SetPosition({300.0f, 100.0f});
    object->w = 200.0f;
    object->h = 100.0f;
    object->readyToDraw = true;
    object->instanceDescriptor = &placement;
    Screen().AddObject(object);
    // The object spans 300 to 500, so the mirror line is at 400 and blue changes to the left. The
    // pixels at 290 and 510 stay black, which shows that the flip did not move it sideways.
    ExpectPixels(DrawGame(), {{310, 150, {0, 0, 255}},
                              {490, 150, {255, 0, 0}},
                              {290, 150, {0, 0, 0}},
                              {510, 150, {0, 0, 0}}});
    // The screen holds the object for longer than this function runs, so its pointer to the local
    // record is cleared first.
    object->instanceDescriptor = nullptr;
}

TEST_F(GameScreenTest, TheQuakeShakesTheMapButNotTheInterfaceAbove)
{
    AddBlock("map", {100, 100, 100, 100});
    AddBlock("interface", {300, 100, 100, 100}, Color::White, 100);
    Screen().quakeIntensity = 1.0f;
    Screen().quakeTimer = static_cast<float>(M_PI / 200.0); // the sine at its top: 5 points down
    const platform::PixelImage frame = DrawGame();
    // The map block moves from 100..200 down to 105..205: row 102 is uncovered and row 203 is
    // covered. The block on layer 100 stays in place, so its two rows read the other way round.
    ExpectPixels(frame, {{150, 102, {0, 0, 0}},
                         {150, 203, {255, 255, 255}},
                         {350, 102, {255, 255, 255}},
                         {350, 203, {0, 0, 0}}});
}

TEST_F(GameScreenTest, AnEarthquakeRampsUpRunsOutAndRampsDown)
{
    Screen().StartEarthquake(-0.5f); // no "earthquake" sound: the length given, made positive
    EXPECT_TRUE(Screen().quakeActive);
    EXPECT_EQ(Screen().quakeTimer, 0.5f);
    // Intensity follows the time at 1 per second, up while the quake is active and down
    // afterwards. The timer goes 0.5, 0.25, 0, -0.25, and the pass that takes it below 0 still
    // adds its 0.25, hence 0.75 with the quake already over.
    Screen().Update(0.25f);
    Screen().Update(0.25f);
    EXPECT_EQ(Screen().quakeIntensity, 0.5f);
    EXPECT_TRUE(Screen().quakeActive) << "the timer is at 0, not below it";
    Screen().Update(0.25f);
    EXPECT_EQ(Screen().quakeIntensity, 0.75f);
    EXPECT_FALSE(Screen().quakeActive);
    Screen().Update(0.5f);
    EXPECT_EQ(Screen().quakeIntensity, 0.25f);
    Screen().StartEarthquake(2.0f);
    // From 0.25 a full second would lead to 1.25; the intensity stops at 1.
    Screen().Update(1.0f);
    EXPECT_EQ(Screen().quakeIntensity, 1.0f) << "a new quake ramps on from where it was";
}

TEST_F(GameScreenTest, TheHoverGlowAddsLightAndTheSecondHighlightTintsRed)
{
    const Color grey{100, 100, 100, 255};
    const HandleOf<Block> hovered = AddBlock("hovered", {100, 100, 100, 100}, grey);
    // The light pass adds the block's own grey at half the fade: 100 + 0.5 * 100 = 150. For "both"
    // it is 100 + 0.1 * 100 = 110.
    hovered->hoverFade = 1.0f;
    const HandleOf<Block> pulsing = AddBlock("pulsing", {300, 100, 100, 100}, grey);
    // Red times grey 100, at alpha 0.5 over the grey, keeps red at 100 and halves green and blue
    // to 50.
    pulsing->secondHighlight = 0.5f;
    const HandleOf<Block> both = AddBlock("both", {500, 100, 100, 100}, grey);
    both->hoverFade = 0.2f;
    both->secondHighlight = 1.0f;
    // With equal depth keys the highest id is drawn last, so this block would show any blend state
    // that the others left behind.
    AddBlock("plain", {700, 100, 100, 100}, grey);
    // Half the hover fade of white light; the red tint at the pulse's alpha;
    // the hover glow wins over the second highlight; the passes leave no state.
    ExpectPixels(DrawGame(), {{150, 150, {150, 150, 150}},
                              {350, 150, {100, 50, 50}},
                              {550, 150, {110, 110, 110}},
                              {750, 150, {100, 100, 100}}});
}

} // namespace
} // namespace flowtest
