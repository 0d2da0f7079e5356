// STAND-IN until lumber mills and stone pits are built: the stone pit's set-up.
#include "buildings/StoneFactory.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"

namespace Game {

StoneFactory::StoneFactory()
{
    MetadataNative::FactoriesField& record =
        MetadataNative::Metadata::Instance()
            ->Objects.Buildings.Factories.StoneFactory.FactoriesField;
    InitKind("stonefactory1 info", &gGame->objectsInfo.StoneFactory1,
             "Objects\\Buildings\\StoneFactory1", "Objects\\Building\\StoneFactory1_",
             New<Metadata::FactoriesField>(&record)->GetFields());
}

} // namespace Game
