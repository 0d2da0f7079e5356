// kelvors-image SOURCE OUTPUT.png|OUTPUT.tga [name=value...]: draws a picture
// source into a PNG or an uncompressed 32-bit TGA (the particle kit's
// pictures), chosen by the output's extension, and into its ".alpha" hit mask
// beside it when the source's canvas line asks for one.
#include <stdexcept>

#include "tools/content/ByteWriter.h"
#include "tools/content/ImageFiles.h"
#include "tools/content/Picture.h"
#include "tools/content/Tool.h"

namespace {

void WriteImage(cairo_surface_t* surface, const std::string& path)
{
    if (content::EndsWith(path, ".png"))
        content::WritePng(surface, path);
    else if (content::EndsWith(path, ".tga"))
        content::WriteTga(surface, path);
    else
        throw std::runtime_error(path + ": the output must end in .png or .tga");
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        content::Picture picture = content::LoadPicture(run.source, run.variables);
        content::Surface surface = content::Render(picture, picture.width, picture.height);
        WriteImage(surface.get(), run.output);
        if (picture.mask) {
            run.written.push_back(content::ReplaceExtension(run.output, ".alpha"));
            content::ByteWriter().Bytes(content::HitMask(surface.get())).Save(run.written.back());
        }
    });
}
