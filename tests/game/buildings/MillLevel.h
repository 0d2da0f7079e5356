#pragma once

// Level 1 laid out as level 6's north edge: the main building in the west and
// a lumber mill, a stone pit, an improved mill and a mine standing ready on
// their build places, for the mill and pit tests.

#include "FarmLevel.h"

#include "buildings/StoneFactory.h"
#include "buildings/StoneFactory2.h"
#include "buildings/WoodFactory.h"
#include "buildings/WoodFactory2.h"

namespace buildingtest {

class MillLevel : public FactoryLevel {
protected:
    void SetUp() override
    {
        levelObjects =
            R"(<editor name="Objects\MainBuilding" type="3" x="40" y="280"/>)"
            R"(<editor name="Objects\BuildingPlace" type="3" x="280" y="20" building="8"/>)"
            R"(<editor name="Objects\BuildingPlace" type="3" x="470" y="20" building="9"/>)"
            R"(<editor name="Objects\BuildingPlace" type="3" x="660" y="20" building="11"/>)"
            R"(<editor name="Objects\BuildingPlace" type="3" x="850" y="20" building="12"/>)";
        FactoryLevel::SetUp();
        mill = First<Game::WoodFactory>();
        pit = First<Game::StoneFactory>();
        sawYard = First<Game::WoodFactory2>();
        mine = First<Game::StoneFactory2>();
    }

    // The buildings go before the game that holds their effects.
    void TearDown() override
    {
        mill = HandleOf<Game::WoodFactory>();
        pit = HandleOf<Game::StoneFactory>();
        sawYard = HandleOf<Game::WoodFactory2>();
        mine = HandleOf<Game::StoneFactory2>();
        FactoryLevel::TearDown();
    }

    template <class T> static HandleOf<T> First()
    {
        return HandleOf<T>(Handle(ObjectsOf<T>().at(0)->ownIndex));
    }

    static Game::Worker& FirstWorker()
    {
        auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        return *Game::ObjectAs<Game::Worker>(home.workers.At(0));
    }

    HandleOf<Game::WoodFactory> mill;
    HandleOf<Game::StoneFactory> pit;
    HandleOf<Game::WoodFactory2> sawYard;
    HandleOf<Game::StoneFactory2> mine;
};

} // namespace buildingtest
