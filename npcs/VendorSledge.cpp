#include "npcs/VendorSledge.h"

#include "objects/Animation.h"

namespace Game {

VendorSledge::VendorSledge()
{
    Init();
}

VendorSledge::~VendorSledge()
{
    dialog.Release();
    image.Release();
}

void VendorSledge::Init()
{
    hoverHighlight = selectable = false;
}

} // namespace Game
