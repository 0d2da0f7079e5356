#pragma once

#include "flow/GameScreen.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatRect.h"
#include "framework/render/RendererFixture.h"
#include "objects/GameObject.h"

#include <string>
#include <vector>

namespace flowtest {

// What the test objects were told, in order, as text such as "a enter",
// "b down 10,20 #0" or "a key 27".
extern std::vector<std::string> events;

// A game object that fills its rectangle with one colour and records its
// input, updates and removal.
class Block : public Game::GameObject {
public:
    explicit Block(std::string name, Color colour = Color::White);

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseMove(const FloatPoint& point) override;
    void OnDoubleTap(const FloatPoint& point) override;
    void OnWheel(float steps) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnKeyDown(int32_t key, int32_t flags) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    std::string name;
    Color colour;

protected:
    void Record(const std::string& what) const;
};

// The controller on the offscreen device: a fresh engine folder, the
// renderer of a 1024 x 768 window as the game's renderer, the controller with
// an empty base screen as the current screen.
class ScreenTest : public rendertest::RendererTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Game::GameScreen& Screen();
    // A block on the current screen, ready to draw.
    static HandleOf<Block> AddBlock(const std::string& name, const FloatRect& rect,
                                    Color colour = Color::White, int32_t layer = 0);
    // n fixed update steps of the controller.
    static void Steps(int n);
    // One frame of the controller drawn and read back.
    platform::PixelImage DrawGame();
};

} // namespace flowtest
