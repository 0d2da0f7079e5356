// catalogue-list DIR: the descriptors of a game folder after the start-up:
// its three descriptor files, then the object catalogue with the ".pyro"
// files of its directory index, printed as editors-list prints them.
#include <filesystem>
#include <ostream>

#include "tools/datatool/DataTool.h"
#include "tools/datatool/EditorsList.h"

namespace datatool {

int RunCatalogueList(const CommandContext& context)
{
    const std::filesystem::path folder = std::filesystem::absolute(context.args[0]);
    if (!std::filesystem::is_directory(folder)) {
        context.err << "catalogue-list: no folder " << context.args[0] << '\n';
        return 1;
    }
    RegistryScope registry;
    for (const char* file : {"editors.bin", "texts.bin", "objects.bin"}) {
        const std::filesystem::path path = folder / "data" / "settings" / file;
        if (!registry.Load(path.string(), context.err, "catalogue-list")) {
            return 1;
        }
    }
    registry.BuildCatalogue(folder / "data" / "directories.xml");
    PrintEditors(registry.Get(), context.out);
    return 0;
}

} // namespace datatool
