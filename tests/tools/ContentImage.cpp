#include "ContentImage.h"

#include "engine/graphics/TextureFormat.h"
#include "engine/images/CreateImageByName.h"
#include "engine/images/ImageView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace contenttest {

namespace {

// The file's bytes in a block of the engine's heap, as the file layer hands them over.
int LoadFromDisk(cFileImage& image, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    EngineBuffer buffer = AdoptEngineBuffer(EngineMalloc(bytes.size()));
    std::memcpy(buffer.get(), bytes.data(), bytes.size());
    return image.Load(std::move(buffer), int(bytes.size()));
}

} // namespace

DecodedImage DecodeWithEngine(const std::filesystem::path& path)
{
    DecodedImage decoded;
    std::unique_ptr<cFileImage> image = CreateImageByName(path.string());
    if (!image || LoadFromDisk(*image, path) != 0) {
        ADD_FAILURE() << path << ": the engine's decoders cannot read it";
        return decoded;
    }
    decoded.width = image->GetWidth();
    decoded.height = image->GetHeight();
    decoded.bitsPerPixel = image->GetBitsPerPixel();
    std::vector<uint32_t> argb(size_t(decoded.width) * decoded.height);
    const ImageTarget target{argb.data(), decoded.width * 4, kFormatA8R8G8B8};
    EXPECT_EQ(image->CopyColor(0, 0, decoded.width, decoded.height, target), 0) << path;
    // Raw stores: a check decodes every sheet of the content, and the test
    // build is unoptimised.
    decoded.rgba.resize(argb.size() * 4);
    uint8_t* out = decoded.rgba.data();
    for (const uint32_t pixel : argb) {
        out[0] = uint8_t(pixel >> 16);
        out[1] = uint8_t(pixel >> 8);
        out[2] = uint8_t(pixel);
        out[3] = uint8_t(pixel >> 24);
        out += 4;
    }
    return decoded;
}

} // namespace contenttest
