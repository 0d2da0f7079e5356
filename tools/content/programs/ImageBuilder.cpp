// kelvors-image SOURCE OUTPUT.png [name=value...]: draws a picture source
// into a PNG, and into its ".alpha" hit mask beside it when the source's
// canvas line asks for one.
#include "tools/content/ByteWriter.h"
#include "tools/content/ImageFiles.h"
#include "tools/content/Picture.h"
#include "tools/content/Tool.h"

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        content::Picture picture = content::LoadPicture(run.source, run.variables);
        content::Surface surface = content::Render(picture, picture.width, picture.height);
        content::WritePng(surface.get(), run.output);
        if (picture.mask) {
            run.written.push_back(content::ReplaceExtension(run.output, ".alpha"));
            content::ByteWriter().Bytes(content::HitMask(surface.get())).Save(run.written.back());
        }
    });
}
