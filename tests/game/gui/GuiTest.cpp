/*
 * Writes made-up fonts and sprite folders into the test's work folder before each test, so that
 * widgets measure and draw from known sizes and colours. The setup first runs the base fixture,
 * then writes the fonts and loads one as the game's default, then hands each template folder to
 * the sprite writer. That writer saves one solid picture per piece, describes the pieces in an XML
 * file and loads it at once, so a folder's sprites are ready when the call returns.
 */
#include "GuiTest.h"

#include "flow/Game.h"
#include "framework/core/String.h"
#include "framework/main/GameMain.h"
#include "framework/media/Font.h"
#include "framework/media/Resources.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/SpriteAnimation.h"

#include <algorithm>

namespace guitest {

namespace {

// Line height 10: 'a' and 'b' 5 wide, 'W' 20 wide, all drawn from the whole
// white texture; the space is blank and advances 10 / 3 = 3.
constexpr const char* kFont =
    "<Font MaximumSymbolIndex=\"122\">"
    "<Symbol Name=\"32\" Width=\"9\" Height=\"10\" TextureLeft=\"-1\"/>"
    "<Symbol Name=\"87\" Width=\"20\" Height=\"10\" TextureWidth=\"1\" TextureHeight=\"1\"/>"
    "<Symbol Name=\"97\" Width=\"5\" Height=\"10\" TextureWidth=\"1\" TextureHeight=\"1\"/>"
    "<Symbol Name=\"98\" Width=\"5\" Height=\"10\" TextureWidth=\"1\" TextureHeight=\"1\"/>"
    "</Font>";

// Works on its own copy of the path, so the caller's string keeps its forward slashes for writing
// files.
std::string Backslashed(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Frame images are drawn whole only in power-of-two sizes: each piece sits
// in the top-left corner of one.
int PowerOfTwo(int size)
{
    // Doubles from 1 until the size fits: 100 gives 128, 40 gives 64, and 16 stays 16. A size of 1
    // or less gives 1.
    int power = 1;
    while (power < size) {
        power *= 2;
    }
    return power;
}

std::string TwoDigits(size_t i)
{
    // Pads to at least two digits: 7 becomes "07", 12 stays "12". Only the picture's file name is
    // padded; the XML refers to the same picture by its plain number.
    return (i < 10 ? "0" : "") + std::to_string(i);
}

} // namespace

void GuiTest::SetUp()
{
    ScreenTest::SetUp();
    InitEaseCurves();
    // Each name gets the same description and a white picture of the same base name, so a text
    // measures the same in whichever of these fonts a widget picks.
    for (const char* name :
         {"font", "condara18bold", "georgia", "myriadpro24regular05", "arial17bold"}) {
        WriteWork(std::string("data/fonts/") + name + ".font", kFont);
        WriteImage(std::string("data/fonts/") + name + ".tga", 4, 4, Solid(Color::White));
    }
    // Must follow the loop, which writes the file loaded here.
    gGame->defaultFont = ResourceRef<Font>(Resources::GetFont(String("Data\\Fonts\\font.font")));

    // Top and bottom pieces differ in size, for example corners of 40 by 30 and 36 by 34, so a
    // layout that mixes them up gives other numbers. Pieces without a colour are white.
    WriteSprites("data/images/gui/dialog_window", {{"dialog_corner_top", 40, 30},
                                                   {"dialog_corner_bot", 36, 34},
                                                   {"dialog_border_top", 20, 12},
                                                   {"dialog_border_bot", 20, 14},
                                                   {"dialog_side_top", 10, 20},
                                                   {"dialog_side_bot", 12, 20},
                                                   {"dialog_side_weave", 24, 40},
                                                   {"dialog_background_shadow_corner", 16, 18},
                                                   {"dialog_background_shadow", 10, 8},
                                                   {"dialog_background", 8, 8},
                                                   {"dialog_corner_light", 31, 31},
                                                   {"dialog_border_light", 10, 6},
                                                   {"text_field_corner", 6, 6},
                                                   {"text_field_border", 6, 4},
                                                   {"text_field_background", 4, 4}});
    // The four states share one size and differ in colour, so a drawn pixel tells which state was
    // used.
    WriteSprites("data/images/gui/dialog_button", {{"normal", 100, 30, Color::Red},
                                                   {"over", 100, 30, Color::Green},
                                                   {"pressed", 100, 30, Color::Blue},
                                                   {"innactive", 100, 30, Color::Grey}});
    // The last two numbers are the placement, x 50 and y 60; the other pieces leave it at 0, 0.
    WriteSprites("data/images/gui/large_menu_button", {{"normal", 120, 40, Color::Red, 50, 60}});
    WriteSprites("data/images/gui/checkbox/big", {{"normal", 20, 20, Color::Red},
                                                  {"over", 20, 20, Color::Green},
                                                  {"checked", 10, 8, Color::Blue}});
    WriteSprites(
        "data/images/gui/textbox",
        {{"text_box_corner", 4, 4}, {"text_box_border", 4, 2}, {"text_box_background", 2, 2}});
    WriteSprites("data/images/gui/slider", {{"slider_begin", 10, 16},
                                            {"slider_end", 10, 16},
                                            {"slider_empty", 100, 10, Color::Blue},
                                            {"slider_full", 100, 6, Color::Green},
                                            {"indicator", 12, 20, Color::Red},
                                            {"indicator_over", 12, 20}});
    WriteSprites("data/images/gui/progress_bar/bonus_bar",
                 {{"progress_bar_side_empty", 8, 16, Color::Blue},
                  {"progress_bar_side_full", 8, 16, Color::Red},
                  {"progress_bar_empty", 100, 16, Color{0, 64, 0, 255}},
                  {"progress_bar_full", 100, 16, Color::White},
                  {"progress_bar_shine", 4, 4}});
    WriteSprites("data/images/gui/pop_up", {{"corner_top", 12, 12},
                                            {"corner_bot", 12, 10},
                                            {"border_top", 4, 6},
                                            {"border_bot", 4, 5},
                                            {"side", 6, 4},
                                            {"background", 4, 4},
                                            {"shadow_background", 4, 4},
                                            {"shadow_corner", 4, 4},
                                            {"shadow_frame", 4, 4}});
    WriteSprites("data/images/gui/tutorial/close_button", {{"normal", 16, 14}});
    WriteSprites("data/images/mainmenu", {{"main_menu", 8, 8}});
    WriteSprites("data/images/gui/logo", {{"main_menu_logo", 8, 8}});
}

// Takes the folder with forward slashes. A piece's position in the list ties its picture to its
// XML entry, so both must use the same index.
void GuiTest::WriteSprites(const std::string& folder, const std::vector<Piece>& pieces)
{
    std::string description = "<animations>";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        // The whole picture is filled, including the part beyond the piece: a piece of 100 by 30
        // lies in a picture of 128 by 32.
        WriteImage(folder + "/sprites_" + TwoDigits(i) + ".tga", PowerOfTwo(piece.width),
                   PowerOfTwo(piece.height), Solid(piece.colour));
        // These are the piece's own sizes, not the picture's rounded ones, and serve for both
        // pairs of size attributes below.
        const std::string width = std::to_string(piece.width);
        const std::string height = std::to_string(piece.height);
        // Each animation has a single frame with a single sprite. The name goes in unescaped, so
        // it must hold no quotes, ampersands or angle brackets.
        description += "<animation name=\"" + piece.name + "\"><frame><sprite image=\"" +
                       std::to_string(i) + "\" width=\"" + width + "\" height=\"" + height +
                       "\" x=\"" + std::to_string(piece.x) + "\" y=\"" + std::to_string(piece.y) +
                       "\" realwidth=\"" + width + "\" realheight=\"" + height +
                       "\"/></frame></animation>";
    }
    WriteWork(folder + "/sprites.xml", description + "</animations>");
    // Loaded last, once the pictures and the description it refers to are on disk.
    LoadSpriteAnimationFile(String(Backslashed(folder + "/sprites.xml").c_str()));
}

} // namespace guitest
