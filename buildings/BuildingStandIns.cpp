// STAND-IN until houses, druid huts and factories are built: their set-up on
// the building base.
#include "buildings/DruidHut.h"
#include "buildings/Factory.h"
#include "buildings/House.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"

namespace Game {

// Takes the House1 record from the shared metadata and reaches its building fields through the
// factories wrapper. buildingFields is filled before InitBuilding runs, an order the other two
// constructors keep as well.
House::House()
{
    MetadataNative::House& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Houses.House1;
    buildingFields = New<Metadata::House>(&record)->GetFactoriesField()->GetFields();
    InitBuilding();
}

DruidHut::DruidHut()
{
    MetadataNative::DruidHut& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.DruidHut;
    buildingFields = New<Metadata::DruidHut>(&record)->GetFields();
    InitBuilding();
}

Factory::Factory()
{
    // The Sawmill record stands for every factory built through this constructor, whatever its
    // kind.
    MetadataNative::FactoriesField& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.Sawmill.FactoriesField;
    buildingFields = New<Metadata::FactoriesField>(&record)->GetFields();
    InitBuilding();
}

} // namespace Game
