#pragma once

#include "Emitter.h"
#include "PyroParticles.h"
#include "TgaImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PyroParticles {

class Library;

// A loaded .pyro file: its emitters and their pictures, with the device
// textures made from them while prepared.
class EffectFile final : public IEffectFile {
public:
    // LoadError when the file or one of its pictures is missing or damaged.
    static std::unique_ptr<EffectFile> Load(Library& library, const std::string& path);

    EffectFile(Library& library, std::vector<Emitter> emitters, std::vector<TgaImage> images);
    ~EffectFile() override;
    EffectFile(const EffectFile&) = delete;
    EffectFile& operator=(const EffectFile&) = delete;

    void Prepare() override;
    IEmitter* GetEmitter(int index) override;
    IEffectInstance* CreateInstance(int number) override;
    void Unload() override;

    Library& GetLibrary() const { return m_library; }
    const std::vector<Emitter>& Emitters() const { return m_emitters; }
    // Null until prepared.
    PyroGraphics::ITexture* TextureOf(const Emitter& emitter) const;

private:
    struct Picture {
        TgaImage image;
        PyroGraphics::CBitmap* bitmap = nullptr;
        PyroGraphics::ITexture* texture = nullptr;
    };

    Library& m_library;
    std::vector<Emitter> m_emitters;
    std::vector<Picture> m_pictures;
    uint32_t m_instancesMade = 0;
};

} // namespace PyroParticles
