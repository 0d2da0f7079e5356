// kelvors-font SOURCE OUTPUT [name=value...]: renders a font source into the
// format its `format` line names (.font, .fxml, .fh or .fhc, which the
// output's extension must match) and the texture beside it.
#include <stdexcept>

#include "tools/content/FontFiles.h"
#include "tools/content/FontSource.h"
#include "tools/content/Glyphs.h"
#include "tools/content/Tool.h"

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        content::FontSource source = content::LoadFontSource(run.source, run.variables);
        std::string extension = content::FontExtension(source.format);
        if (!content::EndsWith(run.output, extension))
            throw std::runtime_error(run.output + ": the source makes a " + extension + " file");
        content::WriteFontFiles(source, content::RenderGlyphs(source), run.output, run.written);
    });
}
