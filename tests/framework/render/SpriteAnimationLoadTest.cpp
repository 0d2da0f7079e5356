/*
 * Checks how sprite animation descriptions, as text or binary XML in a work folder, become
 * animations that Resources finds by key. A test builds a TestDocument, writes it out, loads it
 * through the list with LoadSpriteAnimations or directly with LoadSpriteAnimationFile, and then
 * asks Resources for keys. A listed description is read only when a name of its folder is asked
 * for, so its file must be in place by then. Faults in the input show up as missing keys and as
 * lines in the log.
 */
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/core/ProgramError.h"
#include "framework/data/XmlTestDocument.h"
#include "framework/media/MediaTest.h"
#include "framework/media/Resources.h"
#include "framework/render/Image.h"
#include "framework/render/SpriteAnimation.h"
#include "support/UnreadableFiles.h"

namespace {

using namespace xmlbintest;

// A description with frames and sprites nested in other elements, numbers
// of every type, a negative width and two image indexes with a gap.
TestDocument WorkerDescription()
{
    TestDocument doc;
    doc.Start("animations").Start("group");
    doc.Start("animation", {Text("name", u"Walk"), Float("delay", 0.1f)});
    doc.Start("frame");
    // The comma in "2,5" is a decimal point: the tests expect 2.5. With its width taken as 20 this
    // sprite covers x 5 to 25 and y 6 to 16.
    doc.Start("sprite", {Int("image", 0), Text("left", u"2,5"), Float("top", 4),
                         Float("width", -20), U16("height", 10), I16("x", 5), Int("y", 6),
                         Int("realwidth", 100), Int("realheight", 50)})
        .End();
    // Image 5 is given as text and still counts as an index; the other sprites use 0 and 1, so 2
    // to 4 stay unused. The sprite covers x -3 to 1 and y 1 to 31.
    doc.Start("sprite", {Text("image", u"5"), Int("x", -3), Int("y", 1), Int("width", 4),
                         Int("height", 30), Int("realwidth", 60)})
        .End();
    doc.End();
    // The sprite sits one element deeper, inside extra, and still belongs to the second frame. It
    // gives no position or size.
    doc.Start("frame").Start("extra").Start("sprite", {Int("image", 1)}).End().End().End();
    doc.End().End();
    // An animation without frames is still registered, with an imageCount of 1 rather than 0.
    doc.Start("animation", {Text("name", u"IDLE")}).End();
    doc.End();
    return doc;
}

// Two animations at the top level, with no element around them. Image 12 fills both digits of the
// number in the image's file name.
TestDocument DeepDescription()
{
    TestDocument doc;
    doc.Start("animation", {Text("name", u"Run")});
    doc.Start("frame").Start("sprite", {Int("image", 12)}).End().End();
    doc.End();
    doc.Start("animation").End(); // no name: the folder is the key
    return doc;
}

class SpriteAnimationLoadTest : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        // The entries stand at different depths, use either slash, and one has another attribute
        // before the file name. The case of Anim/Sub/Deep.xml differs from that of the file the
        // tests write, so the path has to be matched without regard to case. An entry whose file
        // is missing must not spoil the others.
        WriteWork("data/animations.xml",
                  "<list><animation filename=\"data\\anim\\Worker.xml\"/>"
                  "<group><animation other=\"x\" filename=\"data/Anim/Sub/Deep.xml\"/></group>"
                  "<animation filename=\"data\\missing.xml\"/></list>");
    }
};

TEST_F(SpriteAnimationLoadTest, KeysJoinTheFileFolderAndTheName)
{
    WriteWork("data/anim/Worker.xml", WorkerDescription().Xml());
    // One file is text and the other binary, both named .xml, so the form has to be told from the
    // content.
    WriteWork("data/anim/sub/deep.xml", DeepDescription().Binary());
    LoadSpriteAnimations();
    // Keys ignore case and take either slash. The last one ends at the folder, which is the whole
    // key of the nameless animation.
    for (const char* key : {"data\\anim\\walk", "DATA/Anim/Walk", "data\\anim\\idle",
                            "data\\anim\\sub\\run", "data\\anim\\sub\\"}) {
        EXPECT_FALSE(Resources::GetSpriteAnimation(key).IsNull()) << key;
    }
    // A key needs the folder, takes the animation's name and not the file's, and finds Walk only
    // under the folder of its own file.
    for (const char* key : {"walk", "data\\anim\\worker", "data\\anim\\sub\\walk"}) {
        EXPECT_TRUE(Resources::GetSpriteAnimation(key).IsNull()) << key;
    }
    // The base is the listed path without its extension, in the case and slashes of the list. The
    // names of the frame images start with it.
    EXPECT_EQ(Resources::GetSpriteAnimation("data\\anim\\walk")->base,
              String("data\\anim\\Worker"));
    EXPECT_EQ(Resources::GetSpriteAnimation("data\\anim\\sub\\run")->base,
              String("data/Anim/Sub/Deep"));
}

TEST_F(SpriteAnimationLoadTest, FramesSpritesAndBoundsReadTheSameFromTextAndBinary)
{
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        const TestDocument doc = WorkerDescription();
        WriteWork("data/anim/Worker.xml", binary ? doc.Binary() : doc.Xml());
        LoadSpriteAnimationFile("data\\anim\\Worker.xml");
        EngineRef<SpriteAnimation> walk = Resources::GetSpriteAnimation("data\\anim\\walk");
        ASSERT_FALSE(walk.IsNull());
        ASSERT_EQ(walk->FrameCount(), 2);
        ASSERT_EQ(walk->frames.At(0).Count(), 2);
        ASSERT_EQ(walk->frames.At(1).Count(), 1);
        const AnimationSprite& first = walk->frames.At(0).At(0);
        EXPECT_EQ(first.image, 0);
        EXPECT_FLOAT_EQ(first.texLeft, 2.5f);
        EXPECT_FLOAT_EQ(first.texTop, 4.0f);
        EXPECT_FLOAT_EQ(first.width, 20.0f); // shown positive, the texture stays mirrored
        EXPECT_FLOAT_EQ(first.texWidth, -20.0f);
        EXPECT_FLOAT_EQ(first.x, 5.0f);
        EXPECT_FLOAT_EQ(first.y, 6.0f);
        EXPECT_EQ(walk->frames.At(0).At(1).image, 5);
        EXPECT_EQ(walk->frames.At(1).At(0).image, 1);
        // The count is the highest index plus one, 5 + 1 = 6, gaps included, so an image index is
        // also its position in images.
        EXPECT_EQ(walk->imageCount, 6);
        EXPECT_EQ(walk->images.Count(), 6);
        // Left, top, width and height over both frames: from -3 to 5 + 20 = 25 is 28 wide, and the
        // bottom is 1 + 30 = 31. The top is 0 and not 1, so the origin is taken in too, where the
        // second frame's sprite has no position of its own.
        EXPECT_EQ(walk->bounds, (FloatRect{-3.0f, 0.0f, 28.0f, 31.0f}));
        // The second sprite gives a real width of 60 and no height, yet the 100 and 50 of the
        // first stand.
        EXPECT_FLOAT_EQ(walk->realWidth, 100.0f);
        EXPECT_FLOAT_EQ(walk->realHeight, 50.0f);
        EXPECT_EQ(Resources::GetSpriteAnimation("data\\anim\\idle")->imageCount, 1);
        // Without this the binary pass would still find the animations of the text pass and show
        // nothing about its own.
        Resources::Clear();
    }
}

TEST_F(SpriteAnimationLoadTest, FrameImagesAreNumberedInTwoDigitsBesideTheDescription)
{
    WriteWork("data/anim/Worker.xml", WorkerDescription().Xml());
    WriteWork("data/anim/sub/deep.xml", DeepDescription().Xml());
    LoadSpriteAnimations();
    EngineRef<SpriteAnimation> walk = Resources::GetSpriteAnimation("data\\anim\\walk");
    EngineRef<SpriteAnimation> run = Resources::GetSpriteAnimation("data\\anim\\sub\\run");
    const EngineRef<Image> five = walk->GetImage(5);
    const EngineRef<Image> twelve = run->GetImage(12);
    // Index 5 becomes _05 and 12 becomes _12 after the base. Images too are found under another
    // case or slash.
    EXPECT_EQ(five, Resources::GetImage("data/anim/worker_05.png"));
    EXPECT_EQ(twelve, Resources::GetImage("DATA\\ANIM\\SUB\\DEEP_12.PNG"));
    // No sprite uses index 3, so its slot stays null. The last valid index is 5, and 6 throws.
    EXPECT_TRUE(walk->images.At(3).IsNull());
    EXPECT_THROW(walk->GetImage(6), ProgramError);
    // Missing frame images stand empty: no hit, and each is logged once.
    EXPECT_EQ(walk->HitTest(0, {10, 10}), -1);
    EXPECT_EQ(walk->GetImage(5)->width, 0);
    const std::string log = Log();
    const std::string line = "\"data\\anim\\Worker_05.png\" cannot be loaded";
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
}

TEST_F(SpriteAnimationLoadTest, ABadValueKeepsTheAnimationsBeforeIt)
{
    TestDocument doc;
    doc.Start("list");
    doc.Start("animation", {Text("name", u"good")}).Start("frame").End().End();
    doc.Start("animation", {Text("name", u"bad")});
    // An image index stored as a float is refused, even though 1.0 is a whole number. Only the
    // binary form carries the type, so the file has to be written with Binary().
    doc.Start("frame").Start("sprite", {Float("image", 1.0f)}).End().End();
    doc.End();
    doc.Start("animation", {Text("name", u"after")}).End();
    doc.End();
    WriteWork("data/a.xml", doc.Binary());
    LoadSpriteAnimationFile("data\\a.xml");
    // Reading ends at the bad value: the animation before it was complete and stays, the one
    // holding it is dropped whole, and the sound one after it is lost.
    EXPECT_FALSE(Resources::GetSpriteAnimation("data\\good").IsNull());
    EXPECT_TRUE(Resources::GetSpriteAnimation("data\\bad").IsNull());
    EXPECT_TRUE(Resources::GetSpriteAnimation("data\\after").IsNull());
    EXPECT_NE(Log().find("\"data\\a.xml\" stopped at a bad value"), std::string::npos);
}

// Our writer stores a flag as an 8-bit value: on a name the sprite does not
// use it is passed over, on one it uses it is a bad value.
TEST_F(SpriteAnimationLoadTest, OnlyTheSpriteValuesAreConverted)
{
    TestDocument doc;
    doc.Start("list");
    doc.Start("animation", {Text("name", u"flagged"), Bool("looped", true)});
    doc.Start("frame", {Bool("key", true)});
    doc.Start("sprite", {Bool("mirrored", true), Int("x", 7), Text("note", u"x"), Int("width", 4)})
        .End();
    doc.End().End();
    doc.Start("animation", {Text("name", u"after")}).End();
    // This animation has to come last: its bad value ends the reading, and "after" would be lost
    // behind it.
    doc.Start("animation", {Text("name", u"typed")});
    doc.Start("frame").Start("sprite", {Bool("x", true)}).End().End();
    doc.End();
    doc.End();
    WriteWork("data/a.xml", doc.Binary());
    LoadSpriteAnimationFile("data\\a.xml");
    EngineRef<SpriteAnimation> flagged = Resources::GetSpriteAnimation("data\\flagged");
    ASSERT_FALSE(flagged.IsNull());
    ASSERT_EQ(flagged->FrameCount(), 1);
    ASSERT_EQ(flagged->frames.At(0).Count(), 1);
    EXPECT_FLOAT_EQ(flagged->frames.At(0).At(0).x, 7.0f);
    EXPECT_FLOAT_EQ(flagged->frames.At(0).At(0).width, 4.0f);
    EXPECT_FALSE(Resources::GetSpriteAnimation("data\\after").IsNull());
    EXPECT_TRUE(Resources::GetSpriteAnimation("data\\typed").IsNull());
}

TEST_F(SpriteAnimationLoadTest, ADuplicateNameKeepsTheFirst)
{
    TestDocument doc;
    doc.Start("list");
    // Names that differ only in case join to one key. The first has one frame and the second none,
    // so the frame count tells which was kept.
    doc.Start("animation", {Text("name", u"Twice")}).Start("frame").End().End();
    doc.Start("animation", {Text("name", u"twice")}).End();
    doc.End();
    WriteWork("data/a.xml", doc.Xml());
    LoadSpriteAnimationFile("data\\a.xml");
    EXPECT_EQ(Resources::GetSpriteAnimation("data\\twice")->FrameCount(), 1);
    EXPECT_NE(Log().find("\"data\\twice\" is described twice"), std::string::npos);
}

// Without the list the game could find no picture: a list that is there but
// cannot be read whole lists nothing, the caller hears so, and the log says
// why.
TEST_F(SpriteAnimationLoadTest, AListThatCannotBeReadWholeListsNothingAndSaysWhy)
{
    using testsupport::Unreadable;
    const std::filesystem::path list = work / "data" / "animations.xml";
    // A readable list is enough for success, although this test writes none of the descriptions it
    // names.
    ASSERT_TRUE(LoadSpriteAnimations());
    const std::string prefix = "Sprite animations: the list data\\animations.xml ";
    for (const Unreadable kind : {Unreadable::Empty, Unreadable::Folder, Unreadable::Huge}) {
        testsupport::MakeUnreadable(list, kind);
        EXPECT_FALSE(LoadSpriteAnimations());
        EXPECT_NE(Log().find(prefix + "cannot be read (" + testsupport::UnreadableReason(kind)),
                  std::string::npos);
    }
    // The text has 81 characters, so its half is 40: the opening tag (6) and the whole first entry
    // (34). The list must be refused even with that entry intact.
    const std::string whole =
        R"(<list><animation filename="data\a.xml"/><animation filename="data\b.xml"/></list>)";
    for (const auto& [bytes, said] :
         {std::pair{whole.substr(0, whole.size() / 2), "stops short at damage"},
          std::pair{std::string(R"(<list><other filename="data\a.xml"/></list>)"),
                    "names no description file"}}) {
        // The path may hold a folder or a file from the round before, so it is cleared whatever it
        // is.
        std::filesystem::remove_all(list);
        WriteWork("data/animations.xml", bytes);
        EXPECT_FALSE(LoadSpriteAnimations()) << said;
        EXPECT_NE(Log().find(prefix + said), std::string::npos);
    }
    std::filesystem::remove_all(list);
    EXPECT_FALSE(LoadSpriteAnimations()) << "nor a missing list";
}

// The start lists the descriptions; each is read when a name of its folder
// is first asked for, and of two descriptions of one name (one through a
// name holding '\\') the one listed first is kept, as when all were read at
// once, whichever folder was asked for first.
TEST_F(SpriteAnimationLoadTest, DescriptionsAreReadOnTheFirstRequestOfTheirFolder)
{
    const struct {
        const char* folder;
        bool deepListedFirst;
        const char* askedFirst;
        int32_t runFrames; // the worker's "sub\Run" has none, the deep file's "Run" one
    } cases[] = {
        {"one", false, "sub\\run", 0},
        {"two", false, "walk", 0},
        {"three", true, "sub\\run", 1},
        {"four", true, "walk", 1},
    };
    TestDocument worker = WorkerDescription();
    // The worker's folder plus sub\Run gives the same key as the deep file's folder plus Run, for
    // example data\one\sub\run.
    worker.Start("animation", {Text("name", u"sub\\Run")}).End();
    std::string list = "<list>";
    for (const auto& c : cases) {
        const std::string folder = std::string("data\\") + c.folder + "\\";
        const std::string workerEntry = "<animation filename=\"" + folder + "Worker.xml\"/>";
        const std::string deepEntry = "<animation filename=\"" + folder + "sub\\deep.xml\"/>";
        list += c.deepListedFirst ? deepEntry + workerEntry : workerEntry + deepEntry;
    }
    WriteWork("data/animations.xml", list + "</list>");
    // The list is loaded before the descriptions exist, so this call cannot have read them.
    // Writing them first would hide an early read.
    LoadSpriteAnimations();
    for (const auto& c : cases) {
        WriteWork(std::string("data/") + c.folder + "/Worker.xml", worker.Xml());
        WriteWork(std::string("data/") + c.folder + "/sub/deep.xml", DeepDescription().Xml());
    }
    for (const auto& c : cases) {
        const std::string folder = std::string("data\\") + c.folder + "\\";
        // In case four, walk is asked for first and needs the worker's file, which also holds a
        // sub\Run. The run found afterwards must still be the deep file's, with one frame, because
        // that file is listed first.
        ASSERT_FALSE(Resources::GetSpriteAnimation((folder + c.askedFirst).c_str()).IsNull());
        const EngineRef<SpriteAnimation> run =
            Resources::GetSpriteAnimation((folder + "sub\\run").c_str());
        ASSERT_FALSE(run.IsNull()) << c.folder;
        EXPECT_EQ(run->FrameCount(), c.runFrames) << c.folder;
        EXPECT_FALSE(Resources::GetSpriteAnimation((folder + "walk").c_str()).IsNull());
    }
}

} // namespace
