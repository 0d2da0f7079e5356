// STAND-IN until the file manager exists.
#include "engine/files/FilesStandIn.h"

void appInitResourcePack() {}
