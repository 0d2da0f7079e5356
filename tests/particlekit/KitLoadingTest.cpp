/*
 * Checks how the kit's entry points and its library object load effects, through real files in a
 * temp folder and the counters of a recording device. The good cases follow one file through load,
 * Prepare and Unload, watching when textures and bitmaps appear and go. The bad cases are table
 * rows that must give a null file, a reason in the library's last error text and no texture. The
 * error text belongs to the library object, so each check on it has to come before the next load.
 */
#include "KitTest.h"
#include "support/NamedPipe.h"

#include <gmock/gmock.h>

#include <chrono>

namespace kittest {
namespace {

using testing::HasSubstr;

// Makes its own library instead of using the fixture, because here the entry points themselves are
// under test. A version one too low and a version of 0 must both give null; only the library that
// was made is handed to destroy.
TEST(KitEntryPoints, CreateOnlyForItsInterfaceVersion)
{
    const KitModule& kit = KitModule::Get();
    ASSERT_NE(kit.create, nullptr);
    ASSERT_NE(kit.destroy, nullptr);
    EXPECT_EQ(kit.create(pp::kInterfaceVersion - 1, 2), nullptr);
    EXPECT_EQ(kit.create(0, 0), nullptr);
    pp::ILibrary* library = kit.create(pp::kInterfaceVersion, 2);
    ASSERT_NE(library, nullptr);
    EXPECT_STREQ(library->GetLastErrorText(), "");
    kit.destroy(library);
}

using KitLoading = KitTest;

TEST_F(KitLoading, PreparedFileHasOneTexturePerPictureUntilUnloaded)
{
    // Pixels top row first: red, green / blue, half-transparent white.
    const std::vector<uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                       0,   0, 255, 255, 255, 255, 255, 128};
    // The same picture in both storage forms TgaBytes knows: a.tga is 32-bit with the top row
    // first, b.tga 24-bit with the bottom row first. Both must reach the device top row first.
    temp.Write("pics/a.tga", TgaBytes(2, 2, rgba, true));
    temp.Write("pics/b.tga", TgaBytes(2, 2, rgba, false));
    // Three emitters name two pictures, so a.tga must be shared. The effect sits in pics/ and
    // names its pictures without a folder, which makes the kit look beside the effect and not in
    // the working directory.
    const FilePtr file = Load(Pyro(R"(<emitter image="a.tga"/>
                                      <emitter image="b.tga"/>
                                      <emitter image="a.tga"/>)"),
                              "pics/three.pyro");
    ASSERT_NE(file, nullptr);
    // Loading alone makes nothing on the device; textures are due only at Prepare.
    EXPECT_TRUE(device.textures.empty());

    file->Prepare();
    ASSERT_EQ(device.textures.size(), 2u);
    // The bitmaps stay alive as long as the file is prepared, one per picture and not one per
    // emitter.
    EXPECT_EQ(device.liveBitmaps, 2);
    EXPECT_EQ(device.textures[0]->pixels, rgba);
    std::vector<uint8_t> opaque = rgba; // 24-bit pictures have no alpha
    // Index 15 is the alpha of the fourth pixel (3 × 4 + 3), the only one that is not 255 already.
    opaque[15] = 255;
    EXPECT_EQ(device.textures[1]->pixels, opaque);
    file->Prepare();
    // A second Prepare must change nothing. The count is a running total, so a texture made again
    // and dropped would show here, though not in the live list.
    EXPECT_EQ(device.texturesMade, 2);

    file->Unload();
    EXPECT_TRUE(device.textures.empty());
    EXPECT_EQ(device.liveBitmaps, 0);
    // Prepare works again after Unload and makes both textures anew: 2 + 2 = 4. The file is left
    // prepared on purpose of the fixture's last check: it is deleted when the body ends, and the
    // device must then hold nothing.
    file->Prepare();
    EXPECT_EQ(device.texturesMade, 4);
}

TEST_F(KitLoading, EmittersAreNumberedInFileOrder)
{
    const FilePtr file = Load(Pyro(R"(<emitter image="dot.tga"/><emitter image="dot.tga"/>)"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->GetEmitter(0), nullptr);
    ASSERT_NE(file->GetEmitter(1), nullptr);
    EXPECT_EQ(file->GetEmitter(0)->GetNumber(), 0);
    EXPECT_EQ(file->GetEmitter(1)->GetNumber(), 1);
    // One past the last emitter and a negative number must both give null.
    EXPECT_EQ(file->GetEmitter(2), nullptr);
    EXPECT_EQ(file->GetEmitter(-1), nullptr);
}

// One row of the table: the files to write and a part of the error text they must lead to.
struct BadFile {
    // Also the suffix of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* what;
    std::string pyro; // empty: no effect file at all
    std::string picture;
    const char* reason;
};

// Repeats an element to go past a limit: 33 copies are one more than the 32 allowed.
std::string Many(const std::string& element, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += element;
    }
    return text;
}

// 32-bit, as fromTop is true by default: 18 header bytes and 4 pixel bytes. The CutPicture row
// drops the last of these 22.
const std::string kDot = TgaBytes(1, 1, {255, 255, 255, 255});
const std::string kPlain = R"(<emitter image="p.tga"/>)";

class KitLoadingBad : public KitTest, public testing::WithParamInterface<BadFile> {};

TEST_P(KitLoadingBad, FailsWithAReasonAndNoDeviceObjects)
{
    const BadFile& bad = GetParam();
    // The picture is written for every row, even an empty one, so that p.tga exists and only its
    // content can be at fault.
    temp.Write("p.tga", bad.picture);
    const std::string path = (temp / "bad.pyro").string();
    // With no text the file is left out altogether; writing an empty one would test bad XML
    // instead of a missing file.
    if (!bad.pyro.empty()) {
        temp.Write("bad.pyro", bad.pyro);
    }
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->LoadEffectFile(path.c_str()), nullptr);
    EXPECT_THAT(library->GetLastErrorText(), HasSubstr(bad.reason));
    // Looks at textures ever made, not at live ones, so a texture made and released on the way to
    // the failure counts too.
    EXPECT_EQ(device.texturesMade, 0);
}

// Each row has one fault and is otherwise good, so the reason can only come from that fault: a
// burst of 11 against a max of 10, or a picture 257 pixels wide. CompressedPicture is a bare
// 18-byte header whose third byte is 10 where TgaBytes writes 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, KitLoadingBad,
    testing::Values(
        BadFile{"Missing", "", kDot, "cannot open"},
        BadFile{"NotXml", "<pyro version=\"1\"><emitter", kDot, "not an XML document"},
        BadFile{"OtherRoot", "<effect/>", kDot, "not <pyro>"},
        BadFile{"OtherVersion", "<pyro version=\"2\">" + kPlain + "</pyro>", kDot, "version"},
        BadFile{"NoEmitters", Pyro(""), kDot, "none given"},
        BadFile{"TooManyEmitters", Pyro(Many(kPlain, 33)), kDot, "more than 32"},
        BadFile{"NoImage", Pyro("<emitter/>"), kDot, "image: missing"},
        BadFile{"WordForNumber",
                Pyro(R"(<emitter image="p.tga"><emission rate="fast"/></emitter>)"), kDot,
                "\"fast\""},
        BadFile{"CommaDecimal", Pyro(R"(<emitter image="p.tga"><life value="1,5"/></emitter>)"),
                kDot, "\"1,5\""},
        BadFile{"NegativeRate", Pyro(R"(<emitter image="p.tga"><emission rate="-1"/></emitter>)"),
                kDot, "rate:"},
        BadFile{"OverParticleLimit", Pyro(R"(<emitter image="p.tga" max="10001"/>)"), kDot, "max:"},
        BadFile{"BurstOverMax",
                Pyro(R"(<emitter image="p.tga" max="10"><emission burst="11"/></emitter>)"), kDot,
                "burst:"},
        BadFile{"UnknownBlend", Pyro(R"(<emitter image="p.tga" blend="multiply"/>)"), kDot,
                "blend:"},
        BadFile{"ShortColour",
                Pyro(R"(<emitter image="p.tga"><colour><key value="#fff"/></colour></emitter>)"),
                kDot, "#rrggbb"},
        BadFile{"KeyPastLife",
                Pyro(R"(<emitter image="p.tga"><size><key t="1.5" value="2"/></size></emitter>)"),
                kDot, "<key> t:"},
        BadFile{"TooManyKeys",
                Pyro("<emitter image=\"p.tga\"><alpha>" + Many("<key value=\"1\"/>", 33) +
                     "</alpha></emitter>"),
                kDot, "more than 32 keys"},
        BadFile{"MissingPicture", Pyro(R"(<emitter image="nothing.tga"/>)"), kDot,
                "nothing.tga: cannot open"},
        BadFile{"CutPicture", Pyro(kPlain), kDot.substr(0, kDot.size() - 1), "cut short"},
        BadFile{"CompressedPicture", Pyro(kPlain),
                std::string(2, '\0') + '\x0a' + std::string(15, '\0'), "uncompressed"},
        BadFile{"HugePicture", Pyro(kPlain), TgaBytes(257, 1, std::vector<uint8_t>(257 * 4)),
                "size"},
        BadFile{"EmptyPicture", Pyro(kPlain), "", "not a TGA"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.what); });

// A named pipe in place of an effect or of its picture held the host in
// its open until someone wrote to it: each is refused at once.
TEST_F(KitLoading, APipeInPlaceOfAFileIsRefusedAtOnce)
{
    ASSERT_NE(library, nullptr);
    const testsupport::NamedPipe effect(temp / "piped.pyro");
    const testsupport::NamedPipe picture(temp / "piped.tga");
    temp.Write("uses.pyro", Pyro(R"(<emitter image="piped.tga"/>)"));
    // The first name is the pipe itself; the second is a regular effect whose picture is the pipe,
    // so both ways of opening a file are covered.
    for (const char* name : {"piped.pyro", "uses.pyro"}) {
        const auto took = testsupport::TimeOf([&] {
            EXPECT_EQ(library->LoadEffectFile((temp / name).string().c_str()), nullptr) << name;
        });
        EXPECT_LT(took, std::chrono::seconds(1)) << name;
        EXPECT_THAT(library->GetLastErrorText(), HasSubstr("not a regular file")) << name;
    }
    EXPECT_EQ(device.texturesMade, 0);
}

// A failed load leaves its text in the library. The next good load must reset it to an empty
// string, or a host would read an old reason.
TEST_F(KitLoading, AGoodLoadAfterABadOneClearsTheReason)
{
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->LoadEffectFile((temp / "none.pyro").string().c_str()), nullptr);
    EXPECT_STRNE(library->GetLastErrorText(), "");
    const FilePtr file = Load(Pyro(R"(<emitter image="dot.tga"/>)"));
    EXPECT_STREQ(library->GetLastErrorText(), "");
}

} // namespace
} // namespace kittest
