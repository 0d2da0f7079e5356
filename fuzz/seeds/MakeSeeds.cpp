// fuzz-seeds GAME_FOLDER OUT_FOLDER: the seed corpora of the fuzz targets, one
// folder per target, from the built demo content and a few writers.
#include "tools/anim/AnimWriter.h"
#include "tools/datatool/DataTool.h"

#include <jpeglib.h>
#include <minizip/zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both folders are set once in main before any seeds are made; Game resolves names against the
// first and Seed against the second.
fs::path gGame;
fs::path gOut;
// Joins several inputs into one seed file. The order of the parts matters, as nothing else in the
// seed tells them apart.
const std::string kPart = "@@FUZZ-PART@@";

// Returns the whole file byte for byte; binary mode keeps line ends as they are. A file that
// cannot be opened gives an empty string, not an error.
std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Game(const std::string& name)
{
    return Read(gGame / name);
}

// Writes one corpus file, making the target's folder on demand. A file of the same name is
// replaced, so names must differ within a target; files left from earlier runs under other names
// stay.
void Seed(const std::string& target, const std::string& name, const std::string& bytes)
{
    fs::create_directories(gOut / target);
    std::ofstream(gOut / target / name, std::ios::binary | std::ios::trunc) << bytes;
}

// What the data tool's command IN OUT writes from the text.
std::string ThroughDataTool(const char* command, const std::string& text)
{
    // The scratch files lie in the output folder itself, outside every target's folder, so they
    // never join a corpus. Their names are fixed, so two calls must not run at once.
    const fs::path in = gOut / ".text.xml";
    const fs::path out = gOut / ".binary.bin";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool opens the file.
    std::ofstream(in, std::ios::binary | std::ios::trunc) << text;
    std::ostringstream ignored;
    datatool::RunDataTool({"kelvors-data", command, in.string(), out.string()}, ignored, ignored);
    const std::string bytes = Read(out);
    fs::remove(in);
    fs::remove(out);
    return bytes;
}

// The binary XmlBin form of an XML text file, as the game's writer makes it.
std::string Binary(const std::string& text)
{
    return ThroughDataTool("xmlbin-encode", text);
}

void GameDataSeeds()
{
    // Varies what a profile may hold: a player without a name, one with statistics, one with a
    // name alone, and fractions written both with a comma (0,3) and with a point (61.5).
    const std::string profiles =
        "<Players CurrentPlayer=\"Ann\"><Player SelectedMode=\"2\"/><Player Name=\"Ann\" "
        "FullScreen=\"false\" MusicVolume=\"0,3\"><NormalStats Expirience=\"12\" "
        "LastSelectedLevelIndex=\"5\" level_rating_1=\"3\" level_time_1=\"61.5\" "
        "comics_unlocked_0=\"true\"/></Player><Player Name=\"Bob\"/></Players>";
    Seed("players", "players.xml", profiles);
    // As the game saves it: read and written back.
    Seed("players", "players.bin", ThroughDataTool("players-resave", profiles));
    // Covers a negative score, an entry without a name and an entry without a score. The same text
    // is seeded again below in binary form.
    const std::string scores =
        "<scores><normal><player name=\"Ann\" score=\"120\"/><player score=\"-3\"/></normal>"
        "<relax><player name=\"Bob\" score=\"7\"/><player name=\"Cy\"/></relax></scores>";
    Seed("scores", "scores.xml", scores);
    Seed("scores", "scores.bin", Binary(scores));
    Seed("metadata", "metadata.bin", Game("data/settings/metadata.bin"));
    Seed("metadata", "level_metadata_01.xml", Game("data/settings/levels/level_metadata_01.bin"));
    for (const char* file :
         {"objects.bin", "editors.bin", "texts.bin", "levels/level_01.bin", "levels/map.bin"}) {
        // Only the last path component names the seed, so levels/map.bin becomes map.bin.
        Seed("descriptors", fs::path(file).filename().string(),
             Game(std::string("data/settings/") + file));
    }
    // Three parts: two sheets and a short text that starts with the UTF-8 byte order mark. The
    // escape \xBF ends before the r because r is not a hexadecimal digit.
    Seed("settings", "demo",
         Game("data/settings/settings.ods") + kPart + Game("data/translation.ods") + kPart +
             "\xEF\xBB\xBFrussian\r\n");
}

// Packs the entries in the given order, either deflated or stored as they are (method 0). An entry
// with empty bytes is still entered, with a length of zero.
void WriteZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries,
              bool deflated)
{
    // Creating, not appending: a second call with the same path replaces the earlier archive.
    zipFile zip = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                            deflated ? Z_DEFLATED : 0, deflated ? Z_DEFAULT_COMPRESSION : 0);
        zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// Encodes a small 24 x 16 test picture in memory: three components make it RGB, and the other
// value used here, 1, makes it grey.
std::string Jpeg(int components)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer of size 0 makes libjpeg allocate the memory itself and enlarge it as needed;
    // the caller then owns it and must free it.
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = 24;
    info.image_height = 16;
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults depend on the input colour space, so that has to be set before this call.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(24 * size_t(components));
    for (unsigned y = 0; y < 16; ++y) {
        for (size_t i = 0; i < row.size(); ++i) {
            // A slanted gradient that wraps at 256: i = 71 in row 15 gives 497 + 195 = 692, stored
            // as 180.
            row[i] = static_cast<unsigned char>(i * 7 + y * 13);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The size is final only once compression has finished, and the bytes must be copied before
    // the buffer is freed.
    std::string bytes(reinterpret_cast<char*>(memory), size);
    jpeg_destroy_compress(&info);
    std::free(memory);
    return bytes;
}

// An 8-bit colour-mapped TGA whose first palette entry is black.
std::string PaletteTga()
{
    std::string tga(18, '\0');
    // The fields of the 18-byte TGA header that are not zero: a palette is present, the image type
    // is uncompressed colour-mapped, the palette has 24-bit entries, and the picture is 8 x 4 with
    // 8 bits per pixel. Numbers are little-endian, so bytes 5 and 6 give 0 + 1 * 256 entries.
    tga[1] = 1;
    tga[2] = 1;
    tga[5] = 0;
    tga[6] = 1; // 256 entries
    tga[7] = 24;
    tga[12] = 8;
    tga[14] = 4;
    tga[16] = 8;
    for (int i = 0; i < 256; ++i) {
        // TGA stores a palette entry as blue, green, red. Entry 0 is 0, 255, 0 and entry 2 is 2,
        // 253, 1.
        tga += {char(i), char(255 - i), char(i / 2)};
    }
    // One index for each of the 8 * 4 pixels, using just the entries 0, 1 and 2.
    for (int i = 0; i < 32; ++i) {
        tga += char(i % 3);
    }
    return tga;
}

// Builds one RIFF chunk: the id, the size as four little-endian bytes, then the content. Odd
// content gets a zero byte after it that the size leaves out: 5 bytes are stored with size 5 and
// take 8 + 5 + 1 = 14 in all.
std::string Chunk(const std::string& id, const std::string& bytes)
{
    std::string out = id;
    const uint32_t size = uint32_t(bytes.size());
    out += {char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
    out += bytes;
    if (bytes.size() % 2 != 0) {
        out += '\0';
    }
    return out;
}

// Packs each value as four bytes, lowest first: 36 becomes 24 00 00 00 in hexadecimal.
std::string Le32s(std::initializer_list<uint32_t> values)
{
    std::string out;
    for (uint32_t v : values) {
        out += {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    }
    return out;
}

// An animated cursor of two steps showing the demo cursor twice.
std::string AniCursor(const std::string& cursor)
{
    // Nine values of four bytes make the 36 that the first one states. The frame and step counts
    // after it, 2 and 2, must agree with the two icon chunks and with the two entries each of the
    // rate and sequence chunks below.
    const std::string header = Le32s({36, 2, 2, 0, 0, 0, 0, 6, 1});
    const std::string frames = "fram" + Chunk("icon", cursor) + Chunk("icon", cursor);
    const std::string body = "ACON" + Chunk("anih", header) + Chunk("rate", Le32s({6, 12})) +
                             Chunk("seq ", Le32s({0, 1})) + Chunk("LIST", frames);
    // Chunks are built from the inside out, since each size is known only when its content is
    // complete.
    return Chunk("RIFF", body);
}

void DataSeeds()
{
    const std::vector<std::string> xmlFiles = {
        "data/animations.xml",     "data/images/units/settler/settler.xml",
        "data/directories.xml",    "data/fonts/font.font",
        "data/fonts/caption.fxml", "data/particles/house_smoke.pyro"};
    for (const std::string& name : xmlFiles) {
        const std::string text = Game(name);
        const std::string base = fs::path(name).filename().string();
        Seed("xml", base, text);
        // This target gets the binary form without its first three bytes. The encoded form must
        // hold at least three, as substr throws when the start lies past the end.
        Seed("xmlbin", base, Binary(text).substr(3));
    }
    for (const char* ini : {"game.ini", "data/sound.ini", "data/translation.ini"}) {
        Seed("ini", fs::path(ini).filename().string(), Game(ini));
    }
    // An .ods sheet is itself a zip archive, so the same bytes serve both the sheet target and the
    // zip target.
    const std::string sheet = Game("data/localization.ods");
    Seed("ods", "localization.ods", sheet);
    Seed("zipmem", "localization.ods", sheet);
    // A small sheet with empty cells, a cell repeated over two columns, and a number cell holding
    // two paragraphs, one of them with a decimal comma.
    const std::string content =
        "<office:document-content><office:body><office:spreadsheet>"
        "<table:table table:name=\"Goals\"><table:table-row><table:table-cell/>"
        "<table:table-cell><text:p>table_start</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"2\"><text:p>en</text:p>"
        "</table:table-cell></table:table-row><table:table-row><table:table-cell/>"
        "<table:table-cell><text:p>key</text:p></table:table-cell><table:table-cell "
        "office:value-type=\"float\"><text:p>12</text:p><text:p>2,5</text:p></table:table-cell>"
        "</table:table-row></table:table></office:spreadsheet></office:body>"
        "</office:document-content>";
    Seed("odstable", "content.xml", content);
    Seed("odstable", "content.bin", Binary(content));
    const std::string index = Game("data/directories.xml");
    Seed("dirindex", "directories.xml", index);
    Seed("dirindex", "directories.bin", Binary(index));
    const fs::path pack = gOut / ".pack.zip";
    // Stored without compression, with a capital letter in one entry name and with one empty
    // entry.
    WriteZip(pack,
             {{"game.ini", Game("game.ini")},
              {"data/Sound.ini", Game("data/sound.ini")},
              {"data/empty.txt", ""},
              {"data/animations.xml", Game("data/animations.xml")}},
             false);
    Seed("zippack", "data.zip", Read(pack));
    Seed("zipmem", "data.zip", Read(pack));
    // Reuses the scratch path for a deflated archive, so the first pack has to be read into its
    // seeds before this.
    WriteZip(pack, {{"content.xml", content}, {"mimetype", "spreadsheet"}}, true);
    Seed("zipmem", "deflated.ods", Read(pack));
    Seed("ods", "deflated.ods", Read(pack));
    fs::remove(pack);
}

void MediaSeeds()
{
    for (const char* png : {"data/images/units/settler/settler_00.png", "data/fonts/small.png",
                            "data/images/comics/intro_1.png"}) {
        Seed("png", fs::path(png).filename().string(), Game(png));
    }
    Seed("jpeg", "grey.jpg", Jpeg(1));
    Seed("jpeg", "colour.jpg", Jpeg(3));
    Seed("tga", "glint.tga", Game("data/particles/glint.tga"));
    Seed("tga", "palette.tga", PaletteTga());
    // The header gives width 4, height 3, 3 colours and 1 character per pixel, so three colour
    // lines and three rows of four characters must follow. One of the colours is transparent.
    Seed("xpm", "dots.xpm", "4 3 3 1\n. c None\n# c #FF8000\no c #0000FF\n.#o.\n#oo#\n.##.\n");
    Seed("alphamask", "settler_00.alpha", Game("data/images/units/settler/settler_00.alpha"));
    Seed("gamefont", "font-and-table",
         Game("data/fonts/font.font") + kPart + Game("data/fonts/small.fhc"));
    Seed("gamefont", "binary-font", Binary(Game("data/fonts/font.font")));
    Seed("enginefont", "fxml-and-fh",
         Game("data/fonts/caption.fxml") + kPart + Game("data/fonts/button.fh"));
    // The pieces include a negative width, and the file attribute appears both as a number and as
    // a name after an @ sign.
    Seed("spritedesc", "hero.xml",
         "<?xml version=\"1.0\"?>\n<sprite name=\"hero\" a=\"0\" time=\"100\">\n<frame>\n"
         "<piece tx=\"60\" ty=\"0\" w=\"-40\" h=\"16\" z=\"0\" x=\"0\" y=\"0\" sw=\"64\" "
         "sh=\"16\" file=\"1\"/>\n<piece tx=\"0\" ty=\"0\" w=\"16\" h=\"16\" z=\"0\" x=\"40\" "
         "y=\"0\" sw=\"64\" sh=\"16\" file=\"5\"/>\n</frame>\n<frame>\n<piece tx=\"0\" "
         "ty=\"0\" w=\"16\" h=\"16\" z=\"0\" x=\"0\" y=\"0\" sw=\"64\" sh=\"16\" "
         "file=\"@hero_02.png\"/>\n</frame>\n</sprite>\n");
    // The list follows the description in each seed, once with both as text and once with both in
    // binary form.
    const std::string list = "<animations><animation filename=\"anim\\walk.xml\"/></animations>";
    const std::string walk = Game("data/images/units/settler/settler.xml");
    Seed("animations", "walk-and-list", walk + kPart + list);
    Seed("animations", "binary", Binary(walk) + kPart + Binary(list));
    Seed("cursor", "cursor.cur", Game("data/images/cursor.cur"));
    Seed("cursor", "icon.ico", Game("data/images/icon.ico"));
    Seed("cursor", "cursor.ani", AniCursor(Game("data/images/cursor.cur")));
    for (const char* effect : {"sunshine2.pyro", "house_smoke.pyro"}) {
        Seed("particles", effect, Game(std::string("data/particles/") + effect));
    }
    Seed("particles", "with-picture",
         "<pyro version=\"1\"><emitter name=\"e\" image=\"pic.tga\" max=\"20\">"
         "<emission rate=\"30\"/><life value=\"1\"/></emitter></pyro>" +
             kPart + Game("data/particles/glint.tga"));
    for (const char* wav : {"button_click.wav", "worker_chop.wav"}) {
        Seed("wav", wav, Game(std::string("data/sounds/") + wav));
    }
    // The music's first pages: its headers and a little sound.
    const std::string music = Game("data/music/music1.ogg");
    // Each Ogg page begins with OggS. Cutting at the last such mark at or before offset 16384
    // keeps whole pages: with pages at 0, 58, 4000 and 17000, the first 4000 bytes remain.
    Seed("ogg", "music-start.ogg", music.substr(0, music.rfind("OggS", 16384)));
}

void KeyframeSeeds()
{
    using namespace animwriter;
    Seed("keyframe", "intro.anm2", Game("data/comics/intro.anm2"));
    // Most keys need just a time and a value, so the other fields default to zero.
    const auto key = [](float time, float value, float spread = 0, int32_t extra = 0,
                        int32_t mode = 0) {
        Key made;
        made.time = time;
        made.value = value;
        made.spread = spread;
        made.extra = extra;
        made.mode = mode;
        return made;
    };
    Node sub;
    sub.Text(kName, "pic").Text(kImage, "dot.tga").Int(kFrameCount, 2);
    sub.Keys(kX, {key(0, 10), key(1, 30, 2.0f)}).Keys(kWidth, {key(0, 4)});
    sub.Keys(kHeight, {key(0, 4)}).Keys(kAlpha, {key(0, 1), key(2, 0.5f, 0, 0, 2)});
    // Colour keys carry their colour in the extra field, so their value and spread stay 0.
    sub.Keys(kColour, {key(0, 0, 0, ColourBytes(10, 20, 30, 40)), key(1, 0, 0, 0, 1)});
    Node root;
    root.Text(kName, "intro").Int(kCopies, 2).Byte(kClip, 1).Byte(kLoop, 1);
    root.Text(kTextKey, "#title").Text(kFont, "data/fonts/caption.fxml");
    root.Keys(kAlpha, {key(0, 1)}).Keys(kWidth, {key(0, 200)}).Keys(kHeight, {key(0, 50)});
    // A sound key carries its file name in the text field, which the helper does not set.
    Key sound = key(0.5f, 0);
    sound.text = "click.wav";
    root.Keys(kSound, {sound});
    // This child names another animation file as its image, unlike sub, whose image is a picture.
    Node include;
    include.Text(kImage, "sub.anm2");
    root.Child(sub).Child(include);
    const auto bytes = [](const std::vector<uint8_t>& v) {
        return std::string(v.begin(), v.end());
    };
    // Two tracks that differ in their last two numbers; they form the middle part of the seed
    // below.
    const std::string tracks = bytes(WriteApl({{"intro", "", "", 0, 1}, {"loop", "", "", 1, 3}}));
    // Here sub is written twice: inside the root as a child, and on its own as the last part.
    Seed("keyframe", "with-include",
         bytes(WriteAnm2(root)) + kPart + tracks + kPart + bytes(WriteAnm2(sub)));
}

} // namespace

// A navigation map file of the current form: "MAP", version, width, height,
// then the cell bytes.
std::string NavMap(int32_t version, int32_t width, int32_t height, const std::string& cells)
{
    // The header takes 3 + 3 * 4 = 15 bytes, and the cells follow directly. The caller must supply
    // cells that match width * height, as nothing here compares them.
    std::string bytes = "MAP";
    for (int32_t value : {version, width, height}) {
        for (int shift = 0; shift < 32; shift += 8) {
            // The cast to unsigned keeps the shift free of sign bits. Version 1 becomes the bytes
            // 01 00 00 00.
            bytes += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xff);
        }
    }
    return bytes + cells;
}

// Seeds both map forms and the splines. The header of old.map is given an explicit length of 8
// because it contains zero bytes, at which a plain C string would end; with two records of 24
// bytes the file comes to 56.
void NavigationSeeds()
{
    Seed("navmap", "level_01.map", Game("data/images/levels/level_01.map"));
    Seed("navmap", "version-1.map",
         NavMap(1, 4, 2, std::string("\x00\x01\x1e\x1f\x3c\x3d\xff\x09")));
    // The older form: width 2, height 1, a 24-byte record per cell.
    Seed("navmap", "old.map",
         std::string("\x02\0\0\0\x01\0\0\0", 8) + std::string(1, '\0') + std::string(23, 'x') +
             std::string(1, '\x01') + std::string(23, 'x'));
    for (const char* spline : {"test.xml", "test1.xml", "test2.xml", "star_path.xml",
                               "star_path_easy.xml", "star_lost_trail.xml"}) {
        Seed("spline", spline, Game(std::string("data/splines/") + spline));
    }
    Seed("spline", "star_path.bin", Binary(Game("data/splines/star_path.xml")));
}

int main(int argc, char** argv)
{
    // Exactly two folders are required; otherwise nothing is written and the exit code is 2.
    if (argc != 3) {
        std::cerr << "usage: fuzz-seeds GAME_FOLDER OUT_FOLDER\n";
        return 2;
    }
    gGame = argv[1];
    gOut = argv[2];
    // The folder has to exist before the first seeds are made, because scratch files are written
    // straight into it and only Seed creates folders of its own.
    fs::create_directories(gOut);
    // The five groups write to different target folders and share only the two paths set above, so
    // their order is free.
    DataSeeds();
    GameDataSeeds();
    MediaSeeds();
    KeyframeSeeds();
    NavigationSeeds();
    return 0;
}
