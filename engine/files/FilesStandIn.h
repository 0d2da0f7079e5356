#pragma once

// STAND-IN until the file manager exists: engine start-up opens no resource
// pack, and every file is read from the disk.
void appInitResourcePack();
