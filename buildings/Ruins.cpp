// STAND-IN until the ruins are built.
#include "buildings/Ruins.h"

#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"

namespace Game {

void Ruins::Init()
{
    buildingFields =
        Metadata::NewBuildingFields(&MetadataNative::Metadata::Instance()->Objects.Buildings.Ruins);
    InitBuilding();
}

} // namespace Game
