// kelvors-comic SOURCE.comic OUTPUT.anm2: a keyframe comic, with its play
// ranges in the .apl file beside it when the source names any.
#include "tools/anim/AnimWriter.h"
#include "tools/content/Comic.h"
#include "tools/content/Tool.h"

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        const content::Comic comic =
            content::ReadComic(content::ReadScript(run.source, run.variables));
        animwriter::Save(run.output, animwriter::WriteAnm2(comic.root));
        if (!comic.playTracks.empty()) {
            const std::string side = content::ReplaceExtension(run.output, ".apl");
            run.written.push_back(side);
            animwriter::Save(side, animwriter::WriteApl(comic.playTracks));
        }
    });
}
