// Checks the directory index, read through the game's data reader, against
// the built data folder, and runs every particle effect it lists through the
// particle kit, loaded as the engine loads it, over a device that keeps what
// the kit hands it.
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "PyroParticles.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"

namespace {

namespace fs = std::filesystem;
namespace pp = PyroParticles;
namespace pg = PyroParticles::PyroGraphics;

// Index paths begin with "data", so this root is the folder that holds "data", not "data" itself.
// Both path helpers convert against it.
const fs::path kGame = KELVORS_GAME_DIR;

// Vectors rather than sets keep the order and any repeats, which the duplicate check on files
// needs. Folder paths carry no closing backslash.
struct Index {
    std::vector<std::string> folders, files; // paths as the game writes them
};

// The directory index read as the game reads it, through the data files'
// reader: the ids of "directory", "file" and "name" are learnt as the names
// come; a folder's path is its parent's path, a backslash and its name.
class IndexReader final : public XmlBinReader {
public:
    // The reader reports elements by number, so the three ids are stored here once and the walk
    // compares integers instead of strings.
    void OnNameRegistered(const String& name, int32_t id) override
    {
        const std::string word = name.Chars();
        if (word == "directory")
            m_directory = id;
        else if (word == "file")
            m_file = id;
        else if (word == "name")
            m_name = id;
    }

    // The content of the folder whose start was just read, up to its end.
    void ReadFolder(const std::string& prefix, Index& index)
    {
        // All levels of the recursion share one read position. A nested call consumes its folder's
        // end too, so this loop resumes at the next sibling. The outermost call has no start of
        // its own and runs until Read() fails.
        while (Read()) {
            // Inner folders' ends are taken by the nested calls, so an end seen here closes the
            // folder this call is reading.
            if (nodeType == End && nameId == m_directory)
                return;
            if (nodeType == Start && nameId == m_directory) {
                index.folders.push_back(prefix + Name());
                // The joined prefix is a temporary string that lives for the whole call, so it
                // stays valid when the nested call grows the folders vector. With prefix "data\"
                // and name "particles", the nested files get "data\particles\" in front.
                ReadFolder(index.folders.back() + "\\", index);
            } else if (nodeType == Start && nameId == m_file) {
                index.files.push_back(prefix + Name());
            }
        }
    }

private:
    // Looks at the attributes of the node read last, so it must be called before the next Read().
    std::string Name()
    {
        for (int32_t i = 0; i < attributeCount; ++i)
            if (GetAttribute(i).nameId == m_name)
                return WStringToString(GetAttribute(i).GetString()).Chars();
        // The failure is recorded but the walk goes on, so the remaining entries are still
        // collected.
        ADD_FAILURE() << "an index element without a name";
        return "";
    }

    // -1 stands for a name that has not been registered yet.
    int32_t m_directory = -1, m_file = -1, m_name = -1;
};

Index ReadIndex()
{
    std::ifstream in(kGame / "data/directories.xml", std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty string, which the next check
    // reports.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty());
    // The stream is given a pointer into bytes, which stays in scope until the reader is closed.
    FileStream stream(bytes.data(), int32_t(bytes.size()));
    IndexReader reader;
    reader.LoadFromStream(stream);
    Index index;
    reader.ReadFolder("", index);
    reader.FreeBuffer();
    reader.Close();
    return index;
}

// Turns a path on disk into the index's form: data/fonts/font.font under the game folder becomes
// data\fonts\font.font.
std::string GamePath(const fs::path& file)
{
    std::string path = fs::relative(file, kGame).string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The reverse of GamePath. The argument is taken by value because its separators are replaced in
// place.
fs::path GameFile(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return kGame / path;
}

TEST(ContentIndex, ListsEveryFolderAndFileOfTheDataFolder)
{
    Index index = ReadIndex();
    // The recursive iterator does not yield the folder it starts from, so "data" is put in by
    // hand.
    std::set<std::string> folders{"data"}, files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kGame / "data")) {
        if (entry.is_directory())
            folders.insert(GamePath(entry.path()));
        else if (entry.path().filename() != "directories.xml")
            files.insert(GamePath(entry.path()));
    }
    EXPECT_EQ(std::set<std::string>(index.folders.begin(), index.folders.end()), folders);
    EXPECT_EQ(std::set<std::string>(index.files.begin(), index.files.end()), files);
    // The set comparison above hides repeats; comparing the vector's length with the set's size
    // brings them out.
    EXPECT_EQ(index.files.size(), files.size()) << "a file is listed twice";
}

// What the kit gives a host device, kept for checking.
class Device final : public pg::IDevice {
public:
    struct Texture final : pg::ITexture {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
    };
    struct Buffer final : pg::IVertexBuffer2 {
        // Every buffer has this fixed size, whatever sizes the kit passes to CreateVertexBuffer2.
        std::vector<pg::Vertex> vertices =
            std::vector<pg::Vertex>(pg::kQuadsPerBuffer * pg::kVerticesPerQuad);
        int Write(const void* source, uint32_t offset, uint32_t size) override
        {
            // Offset and size count bytes, so the vertex count is scaled to bytes before the
            // comparison.
            if (offset + size > vertices.size() * sizeof(pg::Vertex))
                return -1;
            std::memcpy(reinterpret_cast<uint8_t*>(vertices.data()) + offset, source, size);
            return 0;
        }
    };

    int SetBlendMode(int, int) override { return 0; }
    // Only the second kind of vertex buffer is served. This call and RenderQuads fail, so drawing
    // through the first kind would add nothing to drawn.
    int CreateVertexBuffer(pg::IVertexBuffer**, uint32_t, uint32_t, uint32_t, uint32_t) override
    {
        return -1;
    }
    int CreateVertexBuffer2(pg::IVertexBuffer2** out, uint32_t, uint32_t, uint32_t,
                            uint32_t) override
    {
        *out = new Buffer;
        return 0;
    }
    int CreateTexture(pg::ITexture** out, const pg::CBitmap* bitmap, uint32_t) override
    {
        auto* texture = new Texture;
        texture->width = bitmap->GetWidth();
        texture->height = bitmap->GetHeight();
        for (int y = 0; y < texture->height; ++y) {
            // Rows start a pitch apart, which may be more than width * 4. With width 3 and pitch
            // 16, rows start at bytes 0 and 16 and 12 bytes of each are kept, so rgba has no
            // padding and compares directly with a Picture.
            const uint8_t* row = bitmap->GetPixels() + size_t(y) * bitmap->GetPitch();
            texture->rgba.insert(texture->rgba.end(), row, row + texture->width * 4);
        }
        textures.push_back(texture);
        *out = texture;
        return 0;
    }
    int CreateBitmap(pg::CBitmap** out, const uint8_t* pixels, int width, int height,
                     int pitch) override
    {
        *out = new pg::CBitmap(pixels, width, height, pitch);
        return 0;
    }
    int SetTexture(int, pg::ITexture*) override { return 0; }
    int RenderQuads(pg::IVertexBuffer*, int, int, uint32_t) override { return -1; }
    int RenderQuads2(pg::IVertexBuffer2* buffer, int firstQuad, int quadCount, uint32_t) override
    {
        // The cast holds because CreateVertexBuffer2 hands out nothing but Buffer objects.
        const auto& vertices = static_cast<Buffer*>(buffer)->vertices;
        for (int q = firstQuad; q < firstQuad + quadCount; ++q)
            for (int corner = 0; corner < pg::kVerticesPerQuad; ++corner)
                drawn.push_back(vertices[size_t(q) * pg::kVerticesPerQuad + corner]);
        return 0;
    }

    std::vector<const Texture*> textures; // the kit deletes them
    std::vector<pg::Vertex> drawn;
};

// The kit's library object over the device, from the built kit.
class Kit {
public:
    Kit()
    {
        // RTLD_NOW resolves the kit's symbols at once, so an unresolved one fails here rather than
        // in the middle of a test.
        void* module = dlopen(PYRO_TEST_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            ADD_FAILURE() << dlerror();
            return;
        }
        auto create =
            reinterpret_cast<pp::CreateLibraryFunction>(dlsym(module, pp::kCreateLibraryEntry));
        m_destroy =
            reinterpret_cast<pp::DestroyLibraryFunction>(dlsym(module, pp::kDestroyLibraryEntry));
        // The library is created only when both entry points were found, so a non-null library
        // implies that the destructor has an m_destroy to call.
        library = create && m_destroy ? create(pp::kInterfaceVersion, 2) : nullptr;
        if (library)
            library->SetDevice(&device, 0);
    }
    ~Kit()
    {
        // The device is a member, so it is still alive while the library shuts down and is
        // destroyed.
        if (library) {
            library->Shutdown();
            m_destroy(library);
        }
    }
    // A copy would destroy the same library twice, and its library would still point at the first
    // object's device.
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    Device device;
    pp::ILibrary* library = nullptr;

private:
    pp::DestroyLibraryFunction m_destroy = nullptr;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // top row first
};

// An uncompressed 32-bit TGA with 8 alpha bits, the particle picture form.
Picture ReadTga(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture picture;
    // The length test comes first, so the header bytes are read only when all 18 exist. Byte 1 is
    // the colour map type, byte 2 the image type (2 is uncompressed true colour), byte 16 the bits
    // per pixel, and the low half of byte 17 the alpha bits.
    if (bytes.size() < 18 || bytes[1] != 0 || bytes[2] != 2 || bytes[16] != 32 ||
        (bytes[17] & 0x0F) != 8) {
        ADD_FAILURE() << path << " is not an uncompressed 32-bit TGA with alpha";
        return picture;
    }
    // Sizes are stored low byte first. The casts stop a signed char from turning negative: bytes
    // 0x40 and 0x01 give 64 + 256 = 320.
    picture.width = uint8_t(bytes[12]) | uint8_t(bytes[13]) << 8;
    picture.height = uint8_t(bytes[14]) | uint8_t(bytes[15]) << 8;
    // An optional image ID, its length in byte 0, sits between the header and the pixels.
    size_t start = 18 + uint8_t(bytes[0]);
    EXPECT_EQ(bytes.size(), start + size_t(picture.width) * picture.height * 4) << path;
    bool fromTop = bytes[17] & 0x20;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Without the top-origin bit the file stores the bottom row first, so in a picture 4
            // high y = 0 reads stored row 3.
            int row = fromTop ? y : picture.height - 1 - y;
            // The size check above does not stop the function, so at() is what makes a short file
            // throw instead of being read past its end.
            const char* p = &bytes.at(start + (size_t(row) * picture.width + x) * 4);
            // TGA pixels are stored blue, green, red, alpha and are reordered here to match the
            // textures' RGBA.
            picture.rgba.insert(picture.rgba.end(),
                                {uint8_t(p[2]), uint8_t(p[1]), uint8_t(p[0]), uint8_t(p[3])});
        }
    return picture;
}

// A particle sprite is soft: clear all round its border, solid at its centre.
void ExpectSoftSprite(const Picture& picture, const std::string& name)
{
    auto alpha = [&](int x, int y) {
        return picture.rgba[(size_t(y) * picture.width + x) * 4 + 3];
    };
    int w = picture.width, h = picture.height;
    // Leaves this function for the empty picture of a failed read, before alpha() could index into
    // no pixels.
    ASSERT_GT(w, 0) << name;
    int border = 0;
    for (int i = 0; i < w; ++i)
        border = std::max({border, int(alpha(i, 0)), int(alpha(i, h - 1))});
    for (int i = 0; i < h; ++i)
        border = std::max({border, int(alpha(0, i)), int(alpha(w - 1, i))});
    EXPECT_LT(border, 8) << name;
    EXPECT_GT(alpha(w / 2, h / 2), 200) << name;
}

// The pictures the effect's emitters name, beside the effect file.
std::vector<Picture> EffectPictures(const fs::path& effect)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(effect.c_str())) << effect;
    // A set, so a picture shared by several emitters counts once; the test expects one texture per
    // distinct picture.
    std::set<std::string> names;
    for (pugi::xml_node emitter : document.child("pyro").children("emitter"))
        names.insert(emitter.attribute("image").value());
    std::vector<Picture> pictures;
    for (const std::string& name : names) {
        pictures.push_back(ReadTga(effect.parent_path() / name));
        ExpectSoftSprite(pictures.back(), name);
    }
    return pictures;
}

// Runs an instance at the origin as the host does, in steps of 1/20 s.
void Play(pp::IEffectInstance& instance, float& time, float until, bool emitting)
{
    const float step = 0.05f;
    // The caller's time is moved on, so the next Play continues where this one stopped. Emit is
    // called in every step, and the emitting flag alone tells it whether to make new particles.
    for (; time < until; time += step) {
        instance.Advance(time, step);
        instance.Emit(time, step, 0, 0, 0, emitting);
    }
}

std::vector<std::string> IndexedEffects()
{
    std::vector<std::string> effects;
    // Binding to the member keeps the whole temporary Index alive for the loop. The length test
    // keeps size() - 5 from wrapping and skips a bare ".pyro".
    for (const std::string& file : ReadIndex().files)
        if (file.size() > 5 && file.compare(file.size() - 5, 5, ".pyro") == 0)
            effects.push_back(file);
    return effects;
}

// The main menu shows "sunshine2"; houses smoke with "house_smoke".
TEST(ContentEffect, IndexListsTheEffectsTheGameAsksFor)
{
    std::vector<std::string> effects = IndexedEffects();
    for (const char* effect :
         {"data\\particles\\sunshine2.pyro", "data\\particles\\house_smoke.pyro"})
        EXPECT_NE(std::find(effects.begin(), effects.end(), effect), effects.end()) << effect;
}

// Each effect loads with its own pictures, shows a few dozen particles near
// where it stands while it emits, and dies out once it stops.
TEST(ContentEffect, EveryIndexedEffectRunsInTheKit)
{
    for (const std::string& name : IndexedEffects()) {
        SCOPED_TRACE(name);
        // A new kit for each effect starts with empty texture and vertex records, so the counts
        // below belong to this effect alone.
        Kit kit;
        ASSERT_NE(kit.library, nullptr);
        std::unique_ptr<pp::IEffectFile> file(kit.library->LoadEffectFile(GameFile(name).c_str()));
        ASSERT_NE(file, nullptr) << kit.library->GetLastErrorText();
        file->Prepare();
        std::vector<Picture> pictures = EffectPictures(GameFile(name));
        // This has to be fatal, since the loop below indexes the textures by the number of
        // pictures.
        ASSERT_EQ(kit.device.textures.size(), pictures.size());
        // Pictures are sorted by name while textures come in the kit's order, so each texture may
        // match any of the pictures.
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_TRUE(std::any_of(
                pictures.begin(), pictures.end(),
                [&](const Picture& p) { return p.rgba == kit.device.textures[i]->rgba; }))
                << "texture " << i << " is none of the effect's pictures";

        std::unique_ptr<pp::IEffectInstance> instance(file->CreateInstance(0));
        float time = 0;
        // A one-shot burst shows its particles at once, a steady effect keeps them.
        Play(*instance, time, 0.2f, true);
        const int burst = instance->GetParticleCount();
        Play(*instance, time, 4, true);
        // A burst with 30 particles at 0.2 s and none at 4 s passes on the first count; a steady
        // effect with 2 and then 40 passes on the second.
        EXPECT_GE(std::max(burst, instance->GetParticleCount()), 5);
        EXPECT_LE(instance->GetParticleCount(), 200);
        instance->Render();
        // Each particle is drawn as one quad of four corners, and a single Render has filled the
        // record.
        ASSERT_EQ(kit.device.drawn.size(), size_t(instance->GetParticleCount()) * 4);
        for (const pg::Vertex& corner : kit.device.drawn) {
            EXPECT_LT(std::abs(corner.x), 250);
            EXPECT_LT(std::abs(corner.y), 250);
        }
        // Ten seconds without emission must be enough for the last particle to expire.
        Play(*instance, time, 14, false);
        EXPECT_EQ(instance->GetParticleCount(), 0);
        // The instance is released before the file it came from, and both before the kit's
        // destructor shuts the library down.
        instance.reset();
        file.reset();
    }
}

} // namespace
