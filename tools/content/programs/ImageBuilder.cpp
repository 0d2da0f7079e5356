// kelvors-image SOURCE OUTPUT.png|OUTPUT.tga|OUTPUT.jpg [name=value...]: draws
// a picture source into a PNG, an uncompressed 32-bit TGA (the particle kit's
// pictures) or a JPEG (opaque pictures such as the splash logos; quality
// from the variable "quality", 85 unless given), chosen by the output's
// extension, and into its ".alpha" hit mask beside it when the source's canvas
// line asks for one. A level's ground built with `margins=` also holds its
// margin tiles (LevelGround.h).
#include <stdexcept>
#include <string>

#include "tools/content/ByteWriter.h"
#include "tools/content/ImageFiles.h"
#include "tools/content/LevelGround.h"
#include "tools/content/Picture.h"
#include "tools/content/Tool.h"

namespace {

int JpegQuality(const content::ToolRun& run)
{
    const auto given = run.variables.find("quality");
    const int quality = given == run.variables.end() ? 85 : std::stoi(given->second);
    if (quality < 1 || quality > 100)
        throw std::runtime_error(run.output + ": the JPEG quality must lie in 1 to 100");
    return quality;
}

void WriteImage(cairo_surface_t* surface, const content::ToolRun& run)
{
    const std::string& path = run.output;
    if (content::EndsWith(path, ".png"))
        content::WritePng(surface, path);
    else if (content::EndsWith(path, ".tga"))
        content::WriteTga(surface, path);
    else if (content::EndsWith(path, ".jpg"))
        content::WriteJpeg(surface, path, JpegQuality(run));
    else
        throw std::runtime_error(path + ": the output must end in .png, .tga or .jpg");
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        content::Picture picture = content::LoadPicture(run.source, run.variables);
        content::Surface surface = content::HasMargins(run.variables)
                                       ? content::RenderWithMargins(picture, run.variables)
                                       : content::Render(picture, picture.width, picture.height);
        WriteImage(surface.get(), run);
        if (picture.mask && !content::IsMarginSheet(run.variables)) {
            run.written.push_back(content::ReplaceExtension(run.output, ".alpha"));
            content::ByteWriter().Bytes(content::HitMask(surface.get())).Save(run.written.back());
        }
    });
}
