#pragma once

#include "../flow/ScreenTest.h"

#include "framework/render/Color.h"

#include <string>
#include <vector>

namespace guitest {

// One solid-coloured sprite of a test template: its animation name, size,
// colour and placement.
struct Piece {
    std::string name;
    int width;
    int height;
    Color colour = Color::White;
    int x = 0;
    int y = 0;
};

// The screen fixture with the widgets' resources made up for the test: a
// main font whose 'a' is 5 points wide and lines 10 high (glyphs drawn from
// a white texture), the message-box and dialog-title fonts of the same
// shapes, and every template folder the widgets load, of solid pieces of
// known sizes.
class GuiTest : public flowtest::ScreenTest {
protected:
    void SetUp() override;

    // A sprite description in folder (backslashes) with one picture per
    // piece, entered into the sprite index.
    void WriteSprites(const std::string& folder, const std::vector<Piece>& pieces);
};

} // namespace guitest
