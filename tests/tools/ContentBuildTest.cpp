// Checks the demo content that the build wrote into the game folder, reading
// every file with the format libraries themselves.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>
#include <vorbis/vorbisfile.h>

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

// Sections and keys in lower case, read the way the game reads its ini files:
// the key ends at a blank or '=', the value follows any run of both.
using Ini = std::map<std::string, std::map<std::string, std::string>>;

Ini ReadIni(const fs::path& path)
{
    Ini ini;
    std::istringstream lines(ReadFile(path));
    std::string line, section;
    while (std::getline(lines, line)) {
        if (line.compare(0, kUtf8Signature.size(), kUtf8Signature) == 0)
            line.erase(0, kUtf8Signature.size());
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == ';')
            continue;
        size_t keyEnd = line.find_first_of(" \t\r=", start);
        std::string key = line.substr(start, keyEnd - start);
        if (key.front() == '[') {
            section = Lower(key.substr(1, key.find(']') - 1));
            continue;
        }
        size_t value = line.find_first_not_of(" \t=", keyEnd);
        size_t valueEnd = line.find_last_not_of(" \t\r");
        ini[section][Lower(key)] =
            value == std::string::npos ? "" : line.substr(value, valueEnd + 1 - value);
    }
    return ini;
}

struct Png {
    int width = 0, height = 0;
    bool alpha = false;
    std::vector<uint8_t> rgba;
};

// Decodes to RGBA; fails the test unless the file is 8-bit RGB or RGBA, the
// forms the game's image reader takes.
Png DecodePng(const fs::path& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png png;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << path << ": " << image.message;
        return png;
    }
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_COLOR) << path;
    EXPECT_FALSE(image.format & (PNG_FORMAT_FLAG_LINEAR | PNG_FORMAT_FLAG_COLORMAP)) << path;
    png.width = int(image.width);
    png.height = int(image.height);
    png.alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = PNG_FORMAT_RGBA;
    png.rgba.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr)) << path;
    return png;
}

uint32_t Le(const std::string& bytes, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | uint8_t(bytes.at(at + i));
    return value;
}

struct WavFormat {
    uint32_t channels = 0, rate = 0, bits = 0, frames = 0;
};

// RIFF WAVE whose first chunk is PCM "fmt " and whose "data" chunk ends the file.
WavFormat ReadWav(const fs::path& path)
{
    std::string bytes = ReadFile(path);
    WavFormat format;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0 || Le(bytes, 20, 2) != 1) {
        ADD_FAILURE() << path << " is not a PCM WAVE file";
        return format;
    }
    format.channels = Le(bytes, 22, 2);
    format.rate = Le(bytes, 24, 4);
    format.bits = Le(bytes, 34, 2);
    EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << path;
    size_t data = 20 + Le(bytes, 16, 4);
    EXPECT_EQ(bytes.compare(data, 4, "data"), 0) << path;
    EXPECT_EQ(Le(bytes, data + 4, 4), bytes.size() - data - 8) << path;
    format.frames = Le(bytes, data + 4, 4) / (format.channels * format.bits / 8);
    return format;
}

struct OggFormat {
    int channels = 0;
    long rate = 0;
    double seconds = 0;
};

OggFormat ReadOgg(const fs::path& path)
{
    OggVorbis_File file;
    OggFormat format;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << path << " does not open as Ogg Vorbis";
        return format;
    }
    vorbis_info* info = ov_info(&file, -1);
    format = {info->channels, info->rate, ov_time_total(&file, -1)};
    ov_clear(&file);
    return format;
}

TEST(ContentBuild, GameIniHoldsThePlayerSettings)
{
    std::string text = ReadFile(kGame / "game.ini");
    EXPECT_EQ(text.compare(0, 3, kUtf8Signature), 0);
    Ini ini = ReadIni(kGame / "game.ini");
    EXPECT_FALSE(ini["main"]["name"].empty());
    EXPECT_EQ(ini["main"]["xs"], "1024");
    EXPECT_EQ(ini["main"]["ys"], "768");
    EXPECT_EQ(ini["main"]["fullscreen"], "0");
    EXPECT_EQ(ini["main"]["log"], "1");
    std::string language = ini["main"]["language"];
    EXPECT_EQ(language.size(), 2u);
    EXPECT_EQ(ini["supportedlanguages"][language], language);
}

TEST(ContentBuild, EverySoundOfTheScriptOpens)
{
    Ini script = ReadIni(kGame / "data/sound.ini");
    for (const char* name : {"button_click", "worker_collect", "worker_chop", "work_finish",
                             "task_completed", "music1"})
        EXPECT_TRUE(script.count(name)) << name;
    for (auto& [section, keys] : script) {
        if (section == "main")
            continue;
        std::string file = keys.count("music")   ? keys["music"]
                           : keys.count("sound") ? keys["sound"]
                                                 : keys["name"];
        SCOPED_TRACE(section + ": " + file);
        ASSERT_TRUE(fs::exists(GameFile(file)));
        if (keys["mode"] == "1") { // music streams from Ogg Vorbis
            OggFormat ogg = ReadOgg(GameFile(file));
            EXPECT_EQ(ogg.channels, 2);
            EXPECT_EQ(ogg.rate, 44100);
            EXPECT_GT(ogg.seconds, 10);
            EXPECT_LT(ogg.seconds, 60);
        } else {
            WavFormat wav = ReadWav(GameFile(file));
            EXPECT_EQ(wav.channels, 1u);
            EXPECT_EQ(wav.rate, 22050u);
            EXPECT_EQ(wav.bits, 16u);
            EXPECT_GT(wav.frames, 22050u / 50); // longer than 20 ms
            EXPECT_LT(wav.frames, 22050u * 3);
        }
    }
}

// Each bit of the mask is set exactly where the image is at least half opaque.
void ExpectMaskMatches(const fs::path& maskFile, const Png& png)
{
    std::string mask = ReadFile(maskFile);
    size_t pixels = size_t(png.width) * png.height;
    ASSERT_GE(mask.size(), (pixels + 7) / 8) << maskFile;
    size_t wrong = 0;
    for (size_t c = 0; c < pixels; ++c) {
        bool hit = (uint8_t(mask[c / 8]) >> (c % 8)) & 1;
        wrong += hit != (png.rgba[c * 4 + 3] >= 128);
    }
    EXPECT_EQ(wrong, 0u) << maskFile;
}

void CheckSprite(const pugi::xml_node& sprite, const std::string& base)
{
    int index = sprite.attribute("image").as_int();
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", index);
    fs::path image = GameFile(base + suffix + ".png");
    SCOPED_TRACE(image.string());
    ASSERT_TRUE(fs::exists(image));
    Png png = DecodePng(image);
    EXPECT_TRUE(png.alpha);
    EXPECT_LE(sprite.attribute("left").as_int() + sprite.attribute("width").as_int(), png.width);
    EXPECT_LE(sprite.attribute("top").as_int() + sprite.attribute("height").as_int(), png.height);
    fs::path mask = image;
    ExpectMaskMatches(mask.replace_extension(".alpha"), png);
}

TEST(ContentBuild, AnimationsNameFramesWithTheirHitMasks)
{
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((kGame / "data/animations.xml").c_str()));
    int animations = 0;
    for (pugi::xpath_node entry : list.select_nodes("//animation[@filename]")) {
        std::string file = entry.node().attribute("filename").value();
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file(GameFile(file).c_str())) << file;
        std::string base = file.substr(0, file.rfind('.'));
        for (pugi::xpath_node animation : description.select_nodes("//animation")) {
            ++animations;
            EXPECT_FALSE(std::string(animation.node().attribute("name").value()).empty());
            EXPECT_GE(animation.node().select_nodes(".//frame").size(), 2u) << file;
            for (pugi::xpath_node sprite : animation.node().select_nodes(".//frame//sprite"))
                CheckSprite(sprite.node(), base);
        }
    }
    EXPECT_GE(animations, 1);
}

TEST(ContentBuild, MenuImagesDecodeAtTheirSizes)
{
    struct Case {
        const char* file;
        int width, height;
        bool alpha;
    };
    for (const Case& c : {Case{"data/images/menu/background.png", 1024, 768, false},
                          Case{"data/images/menu/logo.png", 512, 224, true}}) {
        Png png = DecodePng(kGame / c.file);
        EXPECT_EQ(png.width, c.width) << c.file;
        EXPECT_EQ(png.height, c.height) << c.file;
        EXPECT_EQ(png.alpha, c.alpha) << c.file;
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

TEST(ContentBuild, TranslationHoldsComicTexts)
{
    Ini ini = ReadIni(kGame / "data/translation.ini");
    EXPECT_GE(ini["comics"].size(), 2u);
    for (auto& [key, text] : ini["comics"])
        EXPECT_GT(text.size(), 10u) << key;
}

// The data folder, not the programs that share the game folder.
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
    EXPECT_LT(total, 4u << 20);
}

} // namespace
