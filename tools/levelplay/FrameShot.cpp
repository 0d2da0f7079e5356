/*
 * Reads the graphics device's back buffer and saves it as a PNG with stb_image_write, giving a
 * reason for each failure.
 */
#include "tools/levelplay/FrameShot.h"

#include "engine/graphics/Graphics.h"
#include "platform/graphics/GraphicsDevice.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace levelplay {

bool WriteFrameShot(const std::string& path, std::string& error)
{
    platform::GraphicsDevice* device = grGetDevice();
    if (device == nullptr) {
        error = "no frame to write to " + path;
        return false;
    }
    const platform::PixelImage frame = device->ReadBackBuffer();
    const auto width = static_cast<int>(frame.width);
    const auto height = static_cast<int>(frame.height);
    // An empty image fails like a failed write. Rows are width * 4 bytes apart: four channels of
    // one byte, no padding.
    if (width == 0 || height == 0 ||
        stbi_write_png(path.c_str(), width, height, 4, frame.rgba.data(), width * 4) == 0) {
        error = "cannot write the frame to " + path;
        return false;
    }
    return true;
}

} // namespace levelplay
