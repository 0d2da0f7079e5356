// Checks the demo content that the build wrote into the game folder: the
// settings, sounds, files, texts and pictures through the engine's own
// readers, run in the game folder as the game runs there; icons with a small
// reader of their format.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ContentImage.h"
#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/sound/CFileSND.h"
#include "engine/text/Localisation.h"
#include "engine/text/Singleton.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = KELVORS_GAME_DIR;
const std::string kUtf8Signature = "\xEF\xBB\xBF";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A name as the game's data write it ("data\sounds\a.wav") to its file here.
fs::path GameFile(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return kGame / name;
}

uint32_t Le(const std::string& bytes, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | uint8_t(bytes.at(at + i));
    return value;
}

// The engine in the game folder, with its user and cache folders in a fresh
// temporary folder and no engine state left from another test.
class ContentEngine : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        SetEnv("XDG_DATA_HOME", temp / "data");
        SetEnv("XDG_CACHE_HOME", temp / "cache");
        m_folder = std::make_unique<testsupport::ScopedCurrentDir>(kGame);
        IniCloseAll();
        appDestroySingletons();
        appInitConfigPaths();
    }

    void TearDown() override
    {
        appSetLanguage("");
        IniCloseAll();
        appDestroySingletons();
        LogClose();
        m_folder.reset();
        for (const auto& [name, value] : m_saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    // The whole file as the engine's file manager loads it.
    static std::string Load(const std::string& name)
    {
        void* data = nullptr;
        int size = FileLoad(name.c_str(), &data);
        std::string bytes(static_cast<const char*>(data), data ? size_t(size) : 0);
        EngineFree(data);
        return bytes;
    }

private:
    void SetEnv(const std::string& name, const fs::path& value)
    {
        const char* old = std::getenv(name.c_str());
        m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        setenv(name.c_str(), value.c_str(), 1);
    }

    std::unique_ptr<testsupport::ScopedCurrentDir> m_folder;
    std::map<std::string, std::optional<std::string>> m_saved;
};

TEST_F(ContentEngine, GameIniHoldsThePlayerSettings)
{
    EXPECT_EQ(ReadFile(kGame / "game.ini").compare(0, 3, kUtf8Signature), 0);
    EXPECT_FALSE(IniGetString("game.ini", "main", "name", "").empty());
    EXPECT_EQ(IniGetInt("game.ini", "main", "xs", 0), 1024);
    EXPECT_EQ(IniGetInt("game.ini", "main", "ys", 0), 768);
    EXPECT_EQ(IniGetInt("game.ini", "main", "FullScreen", -1), 0);
    EXPECT_EQ(IniGetInt("game.ini", "main", "log", 0), 1);
    appChooseLanguage();
    EXPECT_EQ(appGetLanguage(), "en");
}

// The loudest sample of the first two seconds, 0 to 1.
double Peak(CFileSND& reader)
{
    const platform::WaveFormat& format = reader.Format();
    std::vector<int16_t> samples(std::min(reader.DataSize(), 2 * format.avgBytesPerSec) / 2);
    reader.Read(samples.data(), uint32_t(samples.size() * 2), false);
    int peak = 0;
    for (int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak / 32768.0;
}

TEST_F(ContentEngine, EverySoundOfTheScriptPlaysThroughTheEngineReaders)
{
    const char* script = "data\\sound.ini";
    std::vector<std::string> sections = IniGetSectionNames(script);
    // The engine's script stops at the first unnamed section.
    sections.erase(std::find(sections.begin(), sections.end(), ""), sections.end());
    for (const char* name : {"button_click", "worker_collect", "worker_chop", "work_finish",
                             "task_completed", "music1"})
        EXPECT_NE(std::find(sections.begin(), sections.end(), name), sections.end()) << name;
    for (const std::string& section : sections) {
        if (section == "main")
            continue;
        std::string sound = IniGetString(script, section.c_str(), "sound",
                                         IniGetString(script, section.c_str(), "name", "").c_str());
        std::string file = IniGetString(script, section.c_str(), "music", sound.c_str());
        SCOPED_TRACE(section + ": " + file);
        ASSERT_TRUE(FileExists(file.c_str()));
        std::unique_ptr<CFileSND> reader = CFileSND::Create(file.c_str());
        ASSERT_NE(reader, nullptr);
        ASSERT_EQ(reader->Open(file.c_str()), 0);
        const platform::WaveFormat& format = reader->Format();
        double seconds = double(reader->DataSize()) / format.avgBytesPerSec;
        bool music = IniGetInt(script, section.c_str(), "mode", 0) == 1;
        EXPECT_EQ(format.channels, music ? 2 : 1);
        // Rumbles and long effects are made at half the rate to keep the data small.
        if (music)
            EXPECT_EQ(format.samplesPerSec, 44100u);
        else
            EXPECT_TRUE(format.samplesPerSec == 22050u || format.samplesPerSec == 11025u)
                << format.samplesPerSec;
        EXPECT_EQ(format.bitsPerSample, 16);
        EXPECT_GT(seconds, music ? 10 : 0.02);
        EXPECT_LT(seconds, music ? 60 : 3);
        EXPECT_GT(Peak(*reader), 0.1);
        reader->Close(0);
    }
}

TEST_F(ContentEngine, TranslationHoldsComicTexts)
{
    for (const char* key : {"comic_intro_1", "comic_intro_2", "comic_intro_3"})
        EXPECT_GT(IniGetWString("data\\translation.ini", "Comics", key, u"").size(), 10u) << key;
}

// Every supported language has every text of the first screens; the other
// languages' texts are their own, not the English ones.
TEST_F(ContentEngine, EverySupportedLanguageTranslatesTheMenuTexts)
{
    std::map<std::string, std::u16string> english;
    for (const std::string language : {"en", "ru"}) {
        EXPECT_EQ(IniGetString("game.ini", "SupportedLanguages", language.c_str(), ""), language);
        appSetLanguage(language.c_str());
        for (const char* key : {"#title", "#greeting", "#play", "#continue", "#cancel", "#back",
                                "#quit", "#loading"}) {
            std::u16string text = TranslateKey(key, u"");
            EXPECT_FALSE(text.empty()) << language << " " << key;
            if (language == "en")
                english[key] = text;
            else
                EXPECT_NE(text, english[key]) << language << " " << key;
        }
    }
    appSetLanguage("ru");
    EXPECT_EQ(TranslateKey("#CANCEL", u""), u"\u041E\u0442\u043C\u0435\u043D\u0430");
}

// Office programs recognise a spreadsheet by its first zip entry: "mimetype",
// stored, with no extra field, its text right after the name.
// The pictures of the demo objects, under the keys the game asks for.
TEST_F(ContentEngine, ObjectPicturesAreSpriteAnimations)
{
    LoadSpriteAnimations();
    for (const char* object :
         {"main_building", "buildings\\house1", "buildings\\house6", "food_factory", "wood_factory",
          "stone_factory", "ruins", "buildings\\druidhut", "road_stones"}) {
        const std::string key = std::string("data\\images\\objects\\") + object + "\\idle";
        const EngineRef<SpriteAnimation> animation =
            Resources::GetSpriteAnimation(String(key.c_str()));
        ASSERT_TRUE(animation) << key;
        EXPECT_EQ(animation->FrameCount(), 1) << key;
    }
    Resources::Clear();
}

TEST_F(ContentEngine, LocalisationSheetOpensAsAnOfficeDocument)
{
    std::string bytes = Load("data/localization.ods");
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes.compare(0, 4, "PK\x03\x04"), 0);
    EXPECT_EQ(Le(bytes, 8, 2), 0u);
    EXPECT_EQ(Le(bytes, 28, 2), 0u);
    EXPECT_EQ(bytes.substr(30, Le(bytes, 26, 2)), "mimetype");
    EXPECT_EQ(bytes.substr(38, Le(bytes, 18, 4)), "application/vnd.oasis.opendocument.spreadsheet");
}

using contenttest::DecodedImage;
using contenttest::DecodeWithEngine;

// Each bit of the mask is set exactly where the image is at least half opaque.
void ExpectMaskMatches(const fs::path& maskFile, const DecodedImage& image)
{
    std::string mask = ReadFile(maskFile);
    size_t pixels = size_t(image.width) * image.height;
    ASSERT_GE(mask.size(), (pixels + 7) / 8) << maskFile;
    const auto* bits = reinterpret_cast<const uint8_t*>(mask.data());
    const uint8_t* alpha = image.rgba.data() + 3;
    size_t wrong = 0;
    for (size_t c = 0; c < pixels; ++c) {
        const bool hit = (bits[c / 8] >> (c % 8)) & 1;
        wrong += hit != (alpha[c * 4] >= 128);
    }
    EXPECT_EQ(wrong, 0u) << maskFile;
}

// Where a sprite ends on its sheet.
struct SpriteEnd {
    int right;
    int bottom;
};

// What a sheet must be for every sprite cut from it; decoding is most of the
// check, so each sheet is read once.
void CheckSheet(const fs::path& image, const std::vector<SpriteEnd>& sprites)
{
    SCOPED_TRACE(image.string());
    ASSERT_TRUE(fs::exists(image));
    DecodedImage picture = DecodeWithEngine(image);
    for (const SpriteEnd& end : sprites) {
        EXPECT_LE(end.right, picture.width);
        EXPECT_LE(end.bottom, picture.height);
    }
    // The renderer draws a sheet as one whole texture, which only a side of a
    // power of two gets; any other sheet lands in an atlas and draws wrong.
    const auto powerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    EXPECT_TRUE(powerOfTwo(picture.width) && powerOfTwo(picture.height))
        << picture.width << " x " << picture.height;
    // Opaque pictures (water, margins) are never hit-tested: they need no mask.
    if (!picture.HasAlpha()) {
        return;
    }
    fs::path mask = image;
    ExpectMaskMatches(mask.replace_extension(".alpha"), picture);
}

// The sheet of a sprite of the animation file with that base name: its PNG,
// or the JPEG that the engine opens in the PNG's place.
fs::path SheetOf(const pugi::xml_node& sprite, const std::string& base)
{
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", sprite.attribute("image").as_int());
    fs::path sheet = GameFile(base + suffix + ".png");
    return fs::exists(sheet) ? sheet : sheet.replace_extension(".jpg");
}

TEST(ContentBuild, AnimationsNameFramesWithTheirHitMasks)
{
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((kGame / "data/animations.xml").c_str()));
    int animations = 0;
    std::map<fs::path, std::vector<SpriteEnd>> sheets;
    for (pugi::xpath_node entry : list.select_nodes("//animation[@filename]")) {
        std::string file = entry.node().attribute("filename").value();
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file(GameFile(file).c_str())) << file;
        std::string base = file.substr(0, file.rfind('.'));
        for (pugi::xpath_node animation : description.select_nodes("//animation")) {
            ++animations;
            EXPECT_FALSE(std::string(animation.node().attribute("name").value()).empty());
            // A walk has several frames, a still picture one.
            const size_t frames = animation.node().select_nodes(".//frame").size();
            EXPECT_GE(frames,
                      std::string(animation.node().attribute("name").value()) == "walk" ? 2u : 1u)
                << file;
            for (pugi::xpath_node sprite : animation.node().select_nodes(".//frame//sprite")) {
                const pugi::xml_node cut = sprite.node();
                sheets[SheetOf(cut, base)].push_back(
                    {cut.attribute("left").as_int() + cut.attribute("width").as_int(),
                     cut.attribute("top").as_int() + cut.attribute("height").as_int()});
            }
        }
    }
    EXPECT_GE(animations, 1);
    for (const auto& [image, sprites] : sheets) {
        CheckSheet(image, sprites);
    }
}

// The title screen's valley (its top left piece) and the game's sign as frame
// images, and the splash logos as JPEG, which the image builder writes through
// libjpeg: the engine reads each at its size and the logos' dark fields in
// their colours.
TEST(ContentBuild, ScreenPicturesDecodeAtTheirSizes)
{
    struct Case {
        const char* file;
        int width, height;
        bool alpha;
        uint8_t corner[3];
    };
    for (const Case& c :
         {Case{"data/images/startscreen/startscreen_00.png", 1024, 512, false, {0x5f, 0x9a, 0xd6}},
          Case{"data/images/gui/logo/logo_00.png", 512, 256, true, {0, 0, 0}},
          Case{"data/logo/dunmeli.jpg", 1366, 768, false, {0x10, 0x14, 0x1c}},
          Case{"data/logo/publisher.jpg", 1366, 768, false, {0x1c, 0x14, 0x10}}}) {
        DecodedImage picture = DecodeWithEngine(kGame / c.file);
        ASSERT_EQ(picture.width, c.width) << c.file;
        EXPECT_EQ(picture.height, c.height) << c.file;
        EXPECT_EQ(picture.HasAlpha(), c.alpha) << c.file;
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(picture.At(2, 2)[channel], c.corner[channel], 6) << c.file;
        }
    }
}

struct IconImage {
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<uint8_t> alpha; // top row first
    std::vector<bool> andMask;  // top row first, set = transparent
};

// An icon container of 32-bit bitmaps: directory entries, each image a
// BITMAPINFOHEADER of doubled height, bottom-up BGRA rows and the AND mask.
std::vector<IconImage> ReadIconFile(const fs::path& path, int type)
{
    std::string bytes = ReadFile(path);
    std::vector<IconImage> images;
    EXPECT_EQ(Le(bytes, 0, 2), 0u);
    EXPECT_EQ(Le(bytes, 2, 2), uint32_t(type));
    for (uint32_t i = 0; i < Le(bytes, 4, 2); ++i) {
        size_t entry = 6 + 16 * i;
        IconImage image{int(uint8_t(bytes[entry])),
                        int(uint8_t(bytes[entry + 1])),
                        int(Le(bytes, entry + 4, 2)),
                        int(Le(bytes, entry + 6, 2)),
                        {},
                        {}};
        size_t at = Le(bytes, entry + 12, 4), size = Le(bytes, entry + 8, 4);
        EXPECT_LE(at + size, bytes.size());
        EXPECT_EQ(Le(bytes, at, 4), 40u);
        EXPECT_EQ(int(Le(bytes, at + 4, 4)), image.width);
        EXPECT_EQ(int(Le(bytes, at + 8, 4)), 2 * image.height);
        EXPECT_EQ(Le(bytes, at + 14, 2), 32u);
        size_t pixels = at + 40, mask = pixels + size_t(image.width) * image.height * 4;
        size_t maskStride = (size_t(image.width) + 31) / 32 * 4;
        EXPECT_EQ(mask + maskStride * image.height, at + size);
        for (int y = image.height - 1; y >= 0; --y)
            for (int x = 0; x < image.width; ++x) {
                image.alpha.push_back(
                    uint8_t(bytes.at(pixels + (size_t(y) * image.width + x) * 4 + 3)));
                image.andMask.push_back(
                    (uint8_t(bytes.at(mask + y * maskStride + x / 8)) >> (7 - x % 8)) & 1);
            }
        images.push_back(image);
    }
    return images;
}

TEST(ContentBuild, CursorHasItsHotSpotOnTheArrowTip)
{
    std::vector<IconImage> cursor = ReadIconFile(kGame / "data/images/cursor.cur", 2);
    ASSERT_EQ(cursor.size(), 1u);
    const IconImage& c = cursor[0];
    EXPECT_EQ(c.width, 32);
    EXPECT_EQ(c.height, 32);
    ASSERT_LT(c.hotX, c.width);
    ASSERT_LT(c.hotY, c.height);
    size_t hot = size_t(c.hotY) * c.width + c.hotX;
    EXPECT_EQ(c.alpha[hot], 255);
    EXPECT_FALSE(c.andMask[hot]);
    size_t corner = c.width - 1; // top right: clear of the arrow
    EXPECT_EQ(c.alpha[corner], 0);
    EXPECT_TRUE(c.andMask[corner]);
}

TEST(ContentBuild, WindowIconHoldsTheUsualSizes)
{
    std::vector<IconImage> icon = ReadIconFile(kGame / "data/images/icon.ico", 1);
    std::vector<int> sizes;
    for (const IconImage& image : icon) {
        EXPECT_EQ(image.width, image.height);
        sizes.push_back(image.width);
        size_t centre = size_t(image.height / 2) * image.width + image.width / 2;
        EXPECT_EQ(image.alpha[centre], 255);
    }
    EXPECT_EQ(sizes, (std::vector<int>{48, 32, 16}));
}

// The data folder, not the programs that share the game folder: fifteen demo
// levels' pictures, the worker's poses, the ships and crossings, the trees,
// the road obstacles, the spiders, the music loops and everything else within
// a few megabytes.
TEST(ContentBuild, DataIsSmallWithLowerCaseNames)
{
    uintmax_t total = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kGame / "data")) {
        if (!entry.is_regular_file())
            continue;
        std::string name = fs::relative(entry.path(), kGame).string();
        EXPECT_EQ(name, Lower(name));
        total += entry.file_size();
    }
    EXPECT_LT(total, 28u << 20);
}

} // namespace
