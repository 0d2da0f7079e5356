#include "engine/files/ResourcePack.h"

#include "engine/config/Config.h"
#include "engine/files/cFileManager.h"

void appInitResourcePack()
{
    if (!appConfigGetBool("resource_pack", "use", false)) {
        return;
    }
    std::string file = appConfigReadString("resource_pack", "file", "");
    cFileManager::Instance()->OpenResourcePack(file.empty() ? "data.zip" : file.c_str(), 0, 0);
}
