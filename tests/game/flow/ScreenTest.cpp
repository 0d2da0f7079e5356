/*
 * Runs the game controller on an offscreen renderer and writes down what its objects are told. A
 * Block turns each callback into a line of text in the shared `events` list, so a test can compare
 * the order of calls across several objects. The fixture creates the game around one plain screen,
 * advances it in steps of 0.017 s and reads back the frames it draws. SetUp empties the list,
 * since it is a global that outlives each test.
 */
#include "ScreenTest.h"

#include "../GameFixture.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"

#include <sstream>

namespace flowtest {

std::vector<std::string> events;

Block::Block(std::string name, Color colour) : name(std::move(name)), colour(colour) {}

void Block::Record(const std::string& what) const
{
    events.push_back(name + " " + what);
}

// Tells whether the screen passed in is the controller's current one, by comparing handle indices.
// It reads gGame, so the game must exist when a block is added.
void Block::OnAdd(Handle screen)
{
    Record(screen.Index() == gGame->currentScreen.Index() ? "added" : "added elsewhere");
}

void Block::OnRemove(Handle)
{
    Record("removed");
}

void Block::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Record("down " + gametest::PointText(point) + " #" + std::to_string(id));
}

void Block::OnTouchMove(const FloatPoint& point, int32_t id)
{
    Record("move " + gametest::PointText(point) + " #" + std::to_string(id));
}

void Block::OnTouchUp(const FloatPoint& point, int32_t id)
{
    Record("up " + gametest::PointText(point) + " #" + std::to_string(id));
}

void Block::OnMouseMove(const FloatPoint& point)
{
    Record("hover " + gametest::PointText(point));
}

void Block::OnDoubleTap(const FloatPoint& point)
{
    Record("double " + gametest::PointText(point));
}

void Block::OnWheel(float steps)
{
    // A stream writes -1 as "-1", where std::to_string would give "-1.000000".
    std::ostringstream text;
    text << "wheel " << steps;
    Record(text.str());
}

void Block::OnMouseEnter()
{
    Record("enter");
}

void Block::OnMouseLeave()
{
    Record("leave");
}

void Block::OnKeyDown(int32_t key, int32_t)
{
    Record("key " + std::to_string(key));
}

void Block::Update(float)
{
    Record("update");
}

void Block::UpdateBounds()
{
    Record("bounds");
}

void Block::Draw(Renderer* renderer)
{
    // An empty image reference makes this a plain rectangle in the block's colour, so the tests
    // need no picture file.
    renderer->DrawImage(ResourceRef<Image>(), {x, y, w, h}, {0.0f, 0.0f, 1.0f, 1.0f}, colour);
}

void ScreenTest::SetUp()
{
    RendererTest::SetUp();
    events.clear();
    // Only borrowed from the base fixture, whose SetUp has to run first to make it. It is set
    // before the game is created.
    gRenderer = renderer.get();
    CreateGame();
    ResetFrameState();
    gGame->currentScreen = New<Game::GameScreen>();
    gGame->previousScreen = gGame->currentScreen;
}

// Undoes SetUp backwards. The global renderer pointer is cleared before the base fixture takes its
// renderer down, so it is not left dangling.
void ScreenTest::TearDown()
{
    DestructGame();
    ReleaseGameBlock();
    Resources::Clear();
    gRenderer = nullptr;
    RendererTest::TearDown();
}

Game::GameScreen& ScreenTest::Screen()
{
    return *Game::ObjectAs<Game::GameScreen>(gGame->currentScreen);
}

HandleOf<Block> ScreenTest::AddBlock(const std::string& name, const FloatRect& rect, Color colour,
                                     int32_t layer)
{
    HandleOf<Block> block = New<Block>(name, colour);
    block->SetPosition({rect.x, rect.y});
    block->w = rect.width;
    block->h = rect.height;
    block->layer = layer;
    block->readyToDraw = true;
    // Added last, so that the screen receives the block with its place, size and layer already
    // set.
    Screen().AddObject(block);
    return block;
}

void ScreenTest::Steps(int n)
{
    for (int i = 0; i < n; ++i) {
        gGame->Update(0.017f);
    }
}

platform::PixelImage ScreenTest::DrawGame()
{
    return Draw([](Renderer& r) { gGame->Draw(&r); });
}

} // namespace flowtest
