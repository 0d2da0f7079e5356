// ini-get FILE SECTION KEY: the value of a key as the engine reads it.
#include <ostream>

#include "engine/config/Ini.h"
#include "engine/config/gINI.h"
#include "tools/datatool/DataTool.h"

namespace datatool {

int RunIniGet(const CommandContext& context)
{
    const char* file = context.args[0].c_str();
    const char* section = context.args[1].c_str();
    const char* key = context.args[2].c_str();
    gINI* ini = IniOpen(file);
    if (!ini || !ini->FindKey(section, key)) {
        context.err << "ini-get: no key " << key << " in section [" << section << "] of " << file
                    << '\n';
        return 1;
    }
    context.out << IniGetString(file, section, key, "") << '\n';
    return 0;
}

} // namespace datatool
