// kelvors-sound SOURCE OUTPUT.wav|OUTPUT.ogg [name=value...]: synthesises a
// sound source into 16-bit PCM WAVE or Ogg Vorbis.
#include <stdexcept>

#include "tools/content/Sound.h"
#include "tools/content/Tool.h"

int main(int argc, char** argv)
{
    return content::RunTool(argc, argv, [](content::ToolRun& run) {
        content::Score score = content::ReadScore(run.source, run.variables);
        content::Audio audio = content::Render(score);
        std::string extension = run.output.substr(run.output.rfind('.') + 1);
        if (extension == "wav")
            content::WriteWav(audio, run.output);
        else if (extension == "ogg")
            content::WriteOgg(audio, score.quality, run.output);
        else
            throw std::runtime_error(run.output + ": the output must end in .wav or .ogg");
    });
}
