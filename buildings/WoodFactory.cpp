// STAND-IN until lumber mills and stone pits are built: the lumber mill's set-up.
#include "buildings/WoodFactory.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"

namespace Game {

WoodFactory::WoodFactory()
{
    MetadataNative::FactoriesField& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.Sawmill.FactoriesField;
    InitKind("woodfactory1 info", &gGame->objectsInfo.WoodFactory1,
             "Objects\\Buildings\\WoodFactory1", "Objects\\Building\\WoodFactory1_",
             New<Metadata::FactoriesField>(&record)->GetFields());
}

} // namespace Game
