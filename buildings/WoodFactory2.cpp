// STAND-IN until lumber mills and stone pits are built: the improved lumber mill's set-up.
#include "buildings/WoodFactory2.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"

namespace Game {

WoodFactory2::WoodFactory2(uint8_t flag) : flag(flag)
{
    MetadataNative::FactoriesField& record =
        MetadataNative::Metadata::Instance()
            ->Objects.Buildings.Factories.ImprovedSawmill.FactoriesField;
    InitKind("woodfactory2 info", &gGame->objectsInfo.WoodFactory2,
             "Objects\\Buildings\\WoodFactory2", "Objects\\Building\\WoodFactory2_",
             New<Metadata::FactoriesField>(&record)->GetFields());
}

} // namespace Game
