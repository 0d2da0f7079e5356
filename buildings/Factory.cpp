// STAND-IN until factories are built: their set-up on the building base.
#include "buildings/Factory.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"

namespace Game {

Factory::Factory()
{
    MetadataNative::FactoriesField& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.Sawmill.FactoriesField;
    buildingFields = New<Metadata::FactoriesField>(&record)->GetFields();
    InitBuilding();
}

} // namespace Game
