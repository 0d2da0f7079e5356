// STAND-IN until lumber mills and stone pits are built: the improved stone pit's set-up.
#include "buildings/StoneFactory2.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"

namespace Game {

StoneFactory2::StoneFactory2()
{
    MetadataNative::FactoriesField& record =
        MetadataNative::Metadata::Instance()
            ->Objects.Buildings.Factories.ImprovedStoneFactory.FactoriesField;
    InitKind("stonefactory2 info", &gGame->objectsInfo.StoneFactory2,
             "Objects\\Buildings\\StoneFactory2", "Objects\\Building\\StoneFactory2_",
             New<Metadata::FactoriesField>(&record)->GetFields());
}

} // namespace Game
