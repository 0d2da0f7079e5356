#pragma once

#include "engine/graphics/CCachedTexture.h"

#include <string>

// A texture holding one whole image file, shared by every sprite piece that
// shows that file.
class CRegularTexture : public CCachedTexture {
public:
    CRegularTexture(std::shared_ptr<platform::Texture> texture, uint16_t width, uint16_t height,
                    const TextureFormatInfo* format, std::string fileName);

    bool IsShared() const override { return false; }
    // Fills the texture from its file when it is not loaded.
    void Load() override;
    void Unload() override { loaded_ = false; }
    uint32_t GetSize() const override { return loaded_ ? Bytes() : 0; }
    void SetLoaded() override { loaded_ = true; }

    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
    bool loaded_ = false;
};
