// kelvors-cursor SOURCE OUTPUT.cur|OUTPUT.ico [name=value...]: draws a picture
// source into a cursor (one image at canvas size, with the source's hot spot)
// or an icon (one image per size of the source's `sizes` line).
#include <stdexcept>

#include "tools/content/ImageFiles.h"
#include "tools/content/Picture.h"
#include "tools/content/Tool.h"

namespace {

void Build(content::ToolRun& run)
{
    content::Picture picture = content::LoadPicture(run.source, run.variables);
    bool cursor = content::EndsWith(run.output, ".cur");
    if (!cursor && !content::EndsWith(run.output, ".ico"))
        throw std::runtime_error(run.output + ": the output must end in .cur or .ico");
    std::vector<int> sizes = picture.sizes;
    if (cursor || sizes.empty())
        sizes = {picture.width};
    std::vector<content::Surface> surfaces;
    std::vector<cairo_surface_t*> images;
    for (int size : sizes) {
        if (size < 1 || size > 256)
            throw std::runtime_error(run.source + ": icon sizes run from 1 to 256");
        int height = size * picture.height / picture.width;
        surfaces.push_back(content::Render(picture, size, height));
        images.push_back(surfaces.back().get());
    }
    content::WriteIconFile(images, run.output, cursor, picture.hotX, picture.hotY);
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, Build);
}
