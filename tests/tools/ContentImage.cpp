#include "ContentImage.h"

#include "engine/graphics/TextureFormat.h"
#include "engine/images/CreateImageByName.h"
#include "engine/images/ImageView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace contenttest {

namespace {

// The file's bytes in a block of the engine's heap, as the file layer hands them over.
int LoadFromDisk(cFileImage& image, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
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
    decoded.rgba.reserve(argb.size() * 4);
    for (uint32_t pixel : argb) {
        for (int shift : {16, 8, 0, 24}) {
            decoded.rgba.push_back(uint8_t(pixel >> shift));
        }
    }
    return decoded;
}

} // namespace contenttest
