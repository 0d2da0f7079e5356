// Decorations: every kind made by the factory on pictures of the test's own,
// the shadow's life on the screen, the drawing order of ground pieces,
// shadows and the stone bridge, and the animated and bobbing looks.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/DecorationKinds.h"
#include "environment/DecorationObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Math.h"
#include "framework/render/SpriteAnimation.h"
#include "objects/GameObjectDepth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::DecorationObject;

// An animated kind whose picture the demo does not describe: its picture gets
// several frames here.
constexpr int32_t kDecorAnimatedKind = 4;
constexpr int kDecorAnimatedFrames = 4;

// Resource paths are written with backslashes; the file put on disk needs forward slashes.
std::string DecorSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Offers two ways to get a decoration. Place takes a kind by its name in the demo's descriptors
// and puts it on the level. Make builds a descriptor from a bare kind number and leaves the
// decoration off the level, so that a test can add it itself.
class DecorationObjectTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        level = &LoadLevel(1);
    }

    // A decoration of the demo's named kind, on the level.
    DecorationObject* Place(const char* name, int32_t x, int32_t y)
    {
        auto* type = dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
        // Keys from 100000 up stay clear of the kind numbers that Make uses in the same map. The
        // map grows with each new entry, so the size gives a fresh key each time, and a std::map
        // does not move its entries, so addresses already handed out stay good.
        auto& placement = placements[static_cast<int32_t>(placements.size()) + 100000];
        placement.X = x;
        placement.Y = y;
        const Handle made = level->CreateObject(type, &placement);
        Game::GameScreen::Add(gGame->currentLevel, made);
        return Game::ObjectAs<DecorationObject>(made);
    }

    // Every kind's picture and shadow as a 40 by 60 sprite drawn from (4, 6)
    // off the placement, one description file per folder.
    void WriteKindPictures()
    {
        // Clip names by folder. The set drops repeats: kinds 30 and 31 both look like "sheep", and
        // the description must hold that clip once.
        std::map<std::string, std::set<std::string>> folders;
        const auto enter = [&folders](const String& path) {
            const std::string text = path.Chars();
            // The cut is at the last backslash: "data\images\objects\decorations\sheep" becomes
            // the folder "data\images\objects\decorations" and the clip "sheep".
            const size_t cut = text.rfind('\\');
            folders[text.substr(0, cut)].insert(text.substr(cut + 1));
        };
        for (const int32_t kind : Game::DecorationKinds()) {
            const Game::DecorationLook look = *Game::FindDecorationLook(kind);
            enter(look.image);
            if (!look.shadow.IsEmpty()) {
                enter(look.shadow);
            }
        }
        const std::string animated = Game::FindDecorationLook(kDecorAnimatedKind)->image.Chars();
        for (const auto& [folder, names] : folders) {
            std::string xml = "<animations>";
            for (const std::string& name : names) {
                // The joined path is compared before the choice is made, so only the animated
                // kind's picture gets four frames and the others get one.
                const int frames = folder + "\\" + name == animated ? kDecorAnimatedFrames : 1;
                xml += "<animation name=\"" + name + "\">";
                // The frames are all the same cell, so tests can follow the animation by its
                // numbers but not by its pixels.
                for (int i = 0; i < frames; ++i) {
                    xml += "<frame><sprite image=\"0\" left=\"0\" top=\"0\" width=\"40\" "
                           "height=\"60\" x=\"4\" y=\"6\"/></frame>";
                }
                xml += "</animation>";
            }
            WriteWork(DecorSlashes(folder) + "/test_pictures.xml", xml + "</animations>");
            // Loaded under the backslash path, as the looks name their pictures that way. It has
            // to happen before the first Make, which looks the pictures up.
            LoadSpriteAnimationFile(String((folder + "\\test_pictures.xml").c_str()));
        }
    }

    // A decoration of the kind made by the level's factory at (300, 400).
    DecorationObject* Make(int32_t kind)
    {
        // The factory is given the addresses of the type and the placement, so both live in the
        // fixture's maps and not on this function's stack. Making a kind twice fills the same two
        // entries with the same values.
        auto& type = types[kind];
        type.Variant = kind;
        type.HotSpotY = 1.0f;
        auto& placement = placements[kind];
        placement.X = 300;
        placement.Y = 400;
        made[kind] = level->CreateObject(&type, &placement);
        // A second Make of the same kind overwrites made[kind]. This list still has a handle to
        // the first one, to which tests go on holding plain pointers and references.
        kept.push_back(made[kind]);
        return Game::ObjectAs<DecorationObject>(made[kind]);
    }

    // A bare pointer for comparing identity: a decoration has the right picture when its sprite is
    // this very object.
    static const SpriteAnimation* Sprite(const char* path)
    {
        return Resources::GetSpriteAnimation(String(path)).Get();
    }

    bool OnScreen(const Handle& object) const { return level->objects.IndexOf(object) >= 0; }

    Game::Level* level = nullptr;
    std::map<int32_t, Game::DecorationEditor> types;
    std::map<int32_t, Game::GameObjectEditor> placements;
    std::map<int32_t, Handle> made;
    // Every decoration made, a kind made twice included.
    std::vector<Handle> kept;
};

// Tests on this fixture run on the uniform pictures written in SetUp, so sizes and frame counts
// are known. Tests on the base class use the content's own pictures. The base set-up comes first
// because it brings up the level and the work files.
class DecorationKindsTest : public DecorationObjectTest {
protected:
    void SetUp() override
    {
        DecorationObjectTest::SetUp();
        WriteKindPictures();
    }
};

TEST_F(DecorationKindsTest, EveryListedKindIsMadeAndTheGapsAreRefused)
{
    int count = 0;
    for (const int32_t kind : Game::DecorationKinds()) {
        DecorationObject* decoration = Make(kind);
        ASSERT_NE(decoration, nullptr) << kind;
        const Game::DecorationLook look = *Game::FindDecorationLook(kind);
        EXPECT_EQ(decoration->main->sprite.Get(), Sprite(look.image.Chars())) << kind;
        EXPECT_EQ(static_cast<bool>(decoration->shadow), !look.shadow.IsEmpty()) << kind;
        const FloatRect& bounds = decoration->main->sprite->bounds;
        // The factory places the box by the picture's bounds, not by the bare placement: a cell
        // drawn from (4, 6) puts it at (304, 406).
        EXPECT_EQ(decoration->x, 300.0f + bounds.x) << kind;
        EXPECT_EQ(decoration->y, 400.0f + bounds.y) << kind;
        EXPECT_EQ(decoration->w, bounds.width) << kind;
        EXPECT_EQ(decoration->h, bounds.height) << kind;
        ++count;
    }
    // Pins the length of the list, so a kind added or dropped has to be matched here.
    EXPECT_EQ(count, 270);
    struct Look {
        int32_t kind;
        const char* image;
        bool mirror;
    };
    // Samples that tie a number to a path and a mirror flag. Each must be a listed kind, because
    // its decoration is taken from the loop above and not made anew.
    for (const Look& c : {
             Look{30, "data\\images\\objects\\decorations\\sheep", false},
             Look{31, "data\\images\\objects\\decorations\\sheep", true},
             Look{152, "data\\images\\objects\\decorations\\flowers\\flowers_42", false},
             Look{4144, "data\\images\\levels\\level_03\\patch_0", false},
             Look{4120, "data\\images\\levels\\level_05\\patch_0", false},
             Look{4503, "data\\images\\objects\\decorations\\bushes\\bush_3_1", false},
         }) {
        const DecorationObject& decoration = *Game::ObjectAs<DecorationObject>(made[c.kind]);
        EXPECT_EQ(decoration.main->sprite.Get(), Sprite(c.image)) << c.kind;
        EXPECT_EQ(decoration.main->mirrorX, c.mirror) << c.kind;
    }
    // Make gives null for these because the factory hands back no object; the log is then checked
    // for one of them, 4176.
    for (const int32_t kind : {6, 29, 155, 4176, 4180, 4228}) {
        EXPECT_EQ(Make(kind), nullptr) << kind;
    }
    const std::string log = Log();
    EXPECT_NE(log.find("is a Game::DecorationObject of variant 4176, which has no pictures; made "
                       "nothing"),
              std::string::npos)
        << log;
}

TEST_F(DecorationKindsTest, TheShadowJoinsAheadOfTheDecorationAndLeavesWithIt)
{
    DecorationObject& bush = *Make(0);
    // A handle of the test's own, so the shadow can still be looked up once the decoration has
    // been taken off the screen.
    const Handle shadow(bush.shadow);
    ASSERT_TRUE(OnScreen(shadow)) << "on the screen at construction";
    EXPECT_FALSE(OnScreen(made[0]));
    EXPECT_EQ(bush.shadow->layer, -2);
    EXPECT_FALSE(bush.shadow->acceptsTouch);
    // The shadow points at a member inside the decoration, not at the placement passed to the
    // factory, so it depends on the decoration for as long as it reads its descriptor.
    EXPECT_EQ(bush.shadow->instanceDescriptor, &bush.ownPlacement);
    EXPECT_EQ(bush.ownPlacement.X, 300) << "the factory's bounds put it at the placement";
    EXPECT_EQ(bush.ownPlacement.Y, 400);
    // Counted with the shadow already in the list, so adding the decoration may raise it by one
    // only.
    const int32_t before = level->objects.Count();
    Game::GameScreen::Add(gGame->currentLevel, made[0]);
    EXPECT_EQ(level->objects.Count(), before + 1) << "the shadow is not added again";
    // Only the decoration is named here, and its shadow has to go with it.
    Game::GameScreen::Remove(gGame->currentLevel, made[0]);
    EXPECT_FALSE(OnScreen(made[0]));
    EXPECT_FALSE(OnScreen(shadow));
}

TEST_F(DecorationKindsTest, GroundPiecesShadowsAndTheStoneBridgeSortBelowTheRest)
{
    // All are made at the same placement with pictures of the same size, so the position cancels
    // out and the fixed offsets remain. At one spot the order from the bottom is ground at -9000,
    // shadows at -2000, the stone bridge at -1000, then the rest.
    const float plain = Make(100)->DepthKey();
    EXPECT_FLOAT_EQ(Make(40)->DepthKey(), plain - 9000.0f) << "brook";
    EXPECT_FLOAT_EQ(Make(70)->DepthKey(), plain - 9000.0f) << "road";
    EXPECT_FLOAT_EQ(Make(200)->DepthKey(), plain - 1000.0f) << "stone bridge";
    EXPECT_FLOAT_EQ(Make(0)->shadow->DepthKey(), plain - 2000.0f) << "shadow";
}

TEST_F(DecorationKindsTest, AnimatedPicturesStartOutOfStepAndStillOnesStayPut)
{
    DecorationObject& first = *Make(kDecorAnimatedKind);
    const Game::Animation& a = *first.main;
    EXPECT_GE(a.frameTime, 0.075f);
    EXPECT_LE(a.frameTime, 0.1f);
    EXPECT_GE(a.elapsed, 0.0f);
    EXPECT_LE(a.elapsed, 4.0f);
    // The frame must already fit the random start: with 1.1 seconds elapsed at 0.08 a frame, 13
    // whole frames have passed, and 13 % 4 is frame 1.
    EXPECT_EQ(a.frame, static_cast<int32_t>(a.elapsed / a.frameTime) % kDecorAnimatedFrames);
    const Game::Animation& b = *Make(kDecorAnimatedKind)->main;
    EXPECT_NE(a.frameTime, b.frameTime);
    EXPECT_NE(a.elapsed, b.elapsed);

    DecorationObject& still = *Make(100);
    // A picture with one frame takes the fixed values, with no random start.
    EXPECT_EQ(still.main->frameTime, 0.1f);
    EXPECT_EQ(still.main->elapsed, 0.0f);

    const float start = a.elapsed;
    const int32_t frame = a.frame;
    first.Update(0.017f);
    EXPECT_FLOAT_EQ(a.elapsed, start + 0.017f);
    EXPECT_EQ(a.previousFrame, frame);
    // The random start may lie just short of a frame's end, so the short
    // step can already have turned the frame.
    const int32_t stepped = a.frame;
    // A step of exactly one frame time crosses one frame boundary wherever in the frame it begins;
    // the remainder takes frame 3 back to 0.
    first.Update(a.frameTime);
    EXPECT_EQ(a.frame, (stepped + 1) % kDecorAnimatedFrames) << "one frame time on, one frame on";
}

TEST_F(DecorationKindsTest, OnlyIcebergsBobFromTheirOwnPhase)
{
    DecorationObject& iceberg = *Make(4130);
    DecorationObject& other = *Make(4131);
    EXPECT_TRUE(iceberg.bobs);
    EXPECT_FALSE(Make(100)->bobs);
    // The range from 0 to pi is one whole bob, so a start can fall anywhere in it.
    for (const DecorationObject* d : {&iceberg, &other}) {
        EXPECT_GE(d->bobPhase, 0.0f);
        EXPECT_LE(d->bobPhase, Math::Pi);
    }
    EXPECT_NE(iceberg.bobPhase, other.bobPhase);
    const float phase = iceberg.bobPhase;
    iceberg.Update(0.017f);
    EXPECT_FLOAT_EQ(iceberg.bobPhase, phase + 0.017f);
}

// Pixels of the two frames that differ by more than rounding.
int DecorChangedPixels(const platform::PixelImage& a, const platform::PixelImage& b)
{
    int count = 0;
    // Runs over the first frame's size, so both frames must be equally large.
    for (uint32_t y = 0; y < a.height; ++y) {
        for (uint32_t x = 0; x < a.width; ++x) {
            count +=
                leveltest::Near(leveltest::Pixel(a, static_cast<int>(x), static_cast<int>(y)),
                                leveltest::Pixel(b, static_cast<int>(x), static_cast<int>(y)), 2)
                    ? 0
                    : 1;
        }
    }
    return count;
}

TEST_F(DecorationObjectTest, AnIcebergDrawsBobbingWhereOtherKindsStayStill)
{
    DecorationObject* iceberg = Place("Objects\\Icebergs\\0_1", 300, 400);
    DecorationObject* flowers = Place("Objects\\Decorations\\flowers_0", 500, 400);
    ASSERT_NE(iceberg, nullptr);
    ASSERT_NE(flowers, nullptr);
    Step();
    // Set after the step, because an update moves an iceberg's phase on. From here the test only
    // draws, so the phases stay as written.
    iceberg->bobPhase = flowers->bobPhase = 0.0f;
    const platform::PixelImage rest = DrawFrame();
    // The phase is changed on a kind that does not bob, to show that drawing ignores it there.
    flowers->bobPhase = Math::Pi / 4.0f;
    EXPECT_EQ(DecorChangedPixels(rest, DrawFrame()), 0) << "flowers never move";
    // A bob that repeats every pi seconds is the sine of twice the phase, so pi / 4 gives sin(pi /
    // 2) = 1, its full reach.
    iceberg->bobPhase = Math::Pi / 4.0f;
    const platform::PixelImage low = DrawFrame();
    EXPECT_GT(DecorChangedPixels(rest, low), 20) << "a point lower at the sine's top";
    iceberg->bobPhase = Math::Pi / 4.0f + Math::Pi;
    EXPECT_EQ(DecorChangedPixels(low, DrawFrame()), 0) << "the bob's period is pi seconds";
}

// The temple statues stand on their plinths' feet, 120 points down their
// pictures, so that whoever passes close behind one goes under it.
TEST_F(DecorationObjectTest, TheTempleStatuesSortAtTheirFeet)
{
    for (const char* name : {"Objects\\temple_statue_0", "Objects\\temple_statue_1"}) {
        const DecorationObject* statue = Place(name, 400, 116);
        ASSERT_NE(statue, nullptr) << name;
        EXPECT_FLOAT_EQ(statue->DepthKey(), 116.0f + 120.0f) << name;
    }
}

// The box of a sprite's mask hits, off the placement.
struct DecorBox {
    // Starts inside out, so the first point added sets all four edges and an untouched box counts
    // as empty. The edges are inclusive: after a single point left equals right, which is not
    // empty.
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);

    void Add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool Empty() const { return right < left; }
};

// Tries each whole-point step of every cell in the first frame. The cell's own offset is added
// before the hit test, so the box is measured from the placement and not from the cell's corner.
DecorBox DecorMaskBox(SpriteAnimation& sprite)
{
    DecorBox box;
    for (const auto& cell : sprite.frames.At(0)) {
        for (int y = 0; y < static_cast<int>(cell.height); ++y) {
            for (int x = 0; x < static_cast<int>(cell.width); ++x) {
                const FloatPoint at{cell.x + static_cast<float>(x), cell.y + static_cast<float>(y)};
                if (sprite.HitTest(0, at) == 1) {
                    box.Add(static_cast<int>(at.x), static_cast<int>(at.y));
                }
            }
        }
    }
    return box;
}

// The families whose looks are the cells of one picture per family.
bool DecorCellFamily(const std::string& image)
{
    // Matched anywhere in the path. An entry closed by a backslash takes a whole folder, while
    // "\stones\stone" takes only the names in that folder that begin so.
    for (const char* family :
         {"\\bushes\\", "\\stones\\stone", "\\stones\\cave_stone_", "\\brooks\\", "\\grass\\",
          "\\roads\\", "\\flowers\\", "\\vilagestuff\\", "\\icebergs\\"}) {
        if (image.find(family) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Every kind of those families, with its shadow, has a picture of its own in
// the built content: a described cell inside the family's picture, a look
// that shows something there, and no two pictures on the same cell.
TEST_F(DecorationObjectTest, EachKindOfTheFamiliesHasACellOfItsOwn)
{
    // From a cell to the paths that use it. A path met twice is kept once, so kinds that share a
    // look do not count as a clash.
    std::map<std::string, std::set<std::string>> pictures;
    // A shadow is too faint for the hit mask, so only a look must show there.
    const auto check = [&pictures](const std::string& path, bool look) {
        SpriteAnimation* sprite = Resources::GetSpriteAnimation(String(path.c_str())).Get();
        // An ASSERT that fails in here returns from the lambda only, so the loop below goes on to
        // the next picture.
        ASSERT_NE(sprite, nullptr) << path;
        ASSERT_EQ(sprite->FrameCount(), 1) << path;
        ASSERT_EQ(sprite->frames.At(0).Count(), 1) << path;
        const AnimationSprite cell = sprite->frames.At(0).At(0);
        // Loading the image turns the cell's texture rectangle into fractions of it.
        const Image& image = *sprite->GetImage(cell.image).Get();
        // Hence the rectangle is read again from the sprite after GetImage, and not from the copy
        // taken before it: 0.25 in an image 1024 wide is pixel 256. The copy serves for the image
        // number and the size.
        const float left = sprite->frames.At(0).At(0).texLeft * static_cast<float>(image.width);
        const float top = sprite->frames.At(0).At(0).texTop * static_cast<float>(image.height);
        EXPECT_GE(left, 0.0f) << path;
        EXPECT_GE(top, 0.0f) << path;
        EXPECT_LE(left + cell.width, static_cast<float>(image.width)) << path;
        EXPECT_LE(top + cell.height, static_cast<float>(image.height)) << path;
        // For a shadow the first half is already true, so its mask is not scanned at all.
        EXPECT_TRUE(!look || !DecorMaskBox(*sprite).Empty()) << path << " shows nothing";
        // The cell's corner in pixels is its identity. Image numbers start again in each
        // description, so the sprite's base goes in front.
        pictures[std::string(sprite->base.Chars()) + " " + std::to_string(cell.image) + " " +
                 std::to_string(static_cast<int>(left)) + "," +
                 std::to_string(static_cast<int>(top))]
            .insert(path);
    };
    int kinds = 0;
    for (const auto& entry : Game::gEditorsManager->Editors) {
        const auto* kind = dynamic_cast<const Game::DecorationEditor*>(entry.value);
        // Both an entry that is no decoration and a variant without a look end up as an empty
        // optional, so one test below skips either.
        const std::optional<Game::DecorationLook> found =
            kind != nullptr ? Game::FindDecorationLook(kind->Variant) : std::nullopt;
        if (!found || !DecorCellFamily(found->image.Chars())) {
            continue;
        }
        const Game::DecorationLook& look = *found;
        ++kinds;
        check(look.image.Chars(), true);
        if (!look.shadow.IsEmpty()) {
            check(look.shadow.Chars(), false);
        }
    }
    // Without this count, a family whose paths stopped matching would be skipped in silence and
    // the test would still pass. Entries are counted, so two with the same variant count twice.
    EXPECT_EQ(kinds, 167);
    for (const auto& [cell, paths] : pictures) {
        EXPECT_EQ(paths.size(), 1u)
            << cell << " holds " << *paths.begin() << " and " << *paths.rbegin();
    }
}

// A look from the middle of its family's picture draws its own cell and
// nothing of the cells round it: the changed pixels span the cell's mask.
TEST_F(DecorationObjectTest, ALookDrawsOnlyItsOwnCell)
{
    DecorationObject* flowers = Place("Objects\\Decorations\\flowers_35", 600, 220);
    ASSERT_NE(flowers, nullptr);
    const DecorBox mask = DecorMaskBox(*flowers->main->sprite.Get());
    ASSERT_FALSE(mask.Empty());
    Step();
    const platform::PixelImage after = DrawFrame();
    // Without its picture it draws nothing; drawing alone moves nothing else.
    const EngineRef<SpriteAnimation> picture = flowers->main->sprite;
    flowers->main->sprite.Release();
    const platform::PixelImage before = DrawFrame();
    flowers->main->sprite = picture;
    DecorBox drawn;
    for (int y = 0; y < static_cast<int>(after.height); ++y) {
        for (int x = 0; x < static_cast<int>(after.width); ++x) {
            if (!leveltest::Near(leveltest::Pixel(before, x, y), leveltest::Pixel(after, x, y),
                                 8)) {
                // Taking off the placement gives the drawn box the same origin as the mask's:
                // pixel (610, 230) becomes (10, 10).
                drawn.Add(x - 600, y - 220);
            }
        }
    }
    // Anything drawn from a neighbouring cell would push an edge outwards. If nothing was drawn,
    // the box keeps its inside-out start and these checks fail too.
    EXPECT_NEAR(drawn.left, mask.left, 2);
    EXPECT_NEAR(drawn.top, mask.top, 2);
    EXPECT_NEAR(drawn.right, mask.right, 2);
    EXPECT_NEAR(drawn.bottom, mask.bottom, 2);
}

} // namespace
