#pragma once

// Engine start-up: opens the resource pack when game.ini asks for one
// ([resource_pack] use), named by [resource_pack] file or else data.zip.
void appInitResourcePack();
