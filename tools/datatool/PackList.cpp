// pack-list PACK: the entries of a resource pack as the engine indexes them,
// in the order of their data in the pack; status 1 when the pack could not be
// indexed whole (the engine's error box says why).
#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/files/cZipReader.h"
#include "tools/datatool/DataTool.h"

namespace datatool {

int RunPackList(const CommandContext& context)
{
    cZipReader pack;
    bool complete = pack.Open(context.args[0].c_str(), 0, 0);
    std::vector<std::pair<std::string, sPackEntry>> entries(pack.Entries().begin(),
                                                            pack.Entries().end());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.second.offset < b.second.offset; });
    for (const auto& [key, entry] : entries) {
        context.out << key << '\t' << entry.offset << '\t' << entry.size << '\n';
    }
    return complete ? 0 : 1;
}

} // namespace datatool
