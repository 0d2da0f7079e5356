/*
 * Turns an effect file on disk into emitters and pictures, and makes device textures from the
 * pictures on request. Load parses the text, reads each distinct picture once and gives each
 * emitter an index into the picture list. Prepare and Unload create and delete the device objects
 * and can be repeated, since the pixels stay in memory. Instances refer back to this object for
 * emitters, textures and the library.
 */
#include "EffectFile.h"

#include "EffectInstance.h"
#include "EffectParser.h"
#include "FileBytes.h"
#include "Library.h"

#include <algorithm>
#include <filesystem>

namespace PyroParticles {

namespace {

constexpr std::size_t kMaxEffectBytes = 1 << 20;

} // namespace

std::unique_ptr<EffectFile> EffectFile::Load(Library& library, const std::string& path)
{
    std::vector<EmitterParams> params = ParseEffect(ReadFileBytes(path, kMaxEffectBytes));
    // Pictures are named relative to the effect file; emitters sharing one
    // share its texture.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<std::string> names;
    std::vector<TgaImage> images;
    std::vector<Emitter> emitters;
    for (EmitterParams& emitter : params) {
        // Names are compared as written in the file. Emitters naming a, b, a get pictures 0, 1, 0,
        // and only two images are read; names and images grow together, so one index serves both.
        auto found = std::find(names.begin(), names.end(), emitter.image);
        if (found == names.end()) {
            images.push_back(TgaImage::Read((folder / emitter.image).string()));
            found = names.insert(names.end(), emitter.image);
        }
        const auto picture = static_cast<std::size_t>(found - names.begin());
        emitters.emplace_back(std::move(emitter), static_cast<int>(emitters.size()), picture);
    }
    return std::make_unique<EffectFile>(library, std::move(emitters), std::move(images));
}

EffectFile::EffectFile(Library& library, std::vector<Emitter> emitters,
                       std::vector<TgaImage> images)
    : m_library(library), m_emitters(std::move(emitters))
{
    for (TgaImage& image : images) {
        m_pictures.push_back({std::move(image)});
    }
}

EffectFile::~EffectFile()
{
    Unload();
}

void EffectFile::Prepare()
{
    // Without a device nothing is created, and a later call can still do the work.
    PyroGraphics::IDevice* device = m_library.Device();
    if (!device) {
        return;
    }
    for (Picture& picture : m_pictures) {
        const TgaImage& image = picture.image;
        // Each object is made only if it is absent, so a repeated call fills in just what failed
        // before. The bitmap points into image.pixels, which is why m_pictures must not change
        // while bitmaps exist.
        if (!picture.bitmap &&
            device->CreateBitmap(&picture.bitmap, image.pixels.data(), image.width, image.height,
                                 image.width * 4) != 0) {
            // Reset on failure, so that Unload does not delete a leftover pointer and the next
            // call tries again.
            picture.bitmap = nullptr;
        }
        if (picture.bitmap && !picture.texture &&
            device->CreateTexture(&picture.texture, picture.bitmap, 0) != 0) {
            picture.texture = nullptr;
        }
    }
}

IEmitter* EffectFile::GetEmitter(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_emitters.size()) {
        return nullptr;
    }
    return &m_emitters[static_cast<std::size_t>(index)];
}

IEffectInstance* EffectFile::CreateInstance(int number)
{
    // The number fills the upper 32 bits and the running count the lower ones: number 2 gives
    // 0x200000000 for the file's first instance and 0x200000001 if it is the second. Equal numbers
    // thus still get different seeds.
    const uint64_t seed = uint64_t{static_cast<uint32_t>(number)} << 32 | m_instancesMade++;
    return new EffectInstance(*this, seed);
}

void EffectFile::Unload()
{
    for (Picture& picture : m_pictures) {
        // The texture goes before the bitmap it was made from; both pointers are cleared so that
        // Prepare can start afresh and a second Unload, as from the destructor, deletes nothing
        // twice.
        delete picture.texture;
        delete picture.bitmap;
        picture.texture = nullptr;
        picture.bitmap = nullptr;
    }
}

PyroGraphics::ITexture* EffectFile::TextureOf(const Emitter& emitter) const
{
    return m_pictures[emitter.Picture()].texture;
}

} // namespace PyroParticles
