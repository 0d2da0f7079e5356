// The main building's worker counter drawn on level 1 and read back in
// pixels: which icon shows at each place of the row.
#include "../../objects/MapObjectLevel.h"

#include "objects/Animation.h"
#include "units/marks/WorkersCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mapobjecttest {
namespace {

constexpr int kRowX = 400;
constexpr int kRowY = 300;
// Inside the icons' round plate, left of the settler.
constexpr int kPlateX = 3;
constexpr int kPlateY = 12;
const leveltest::Rgb kFreePlate = {0xf0, 0xc8, 0x48};
const leveltest::Rgb kBusyPlate = {0x9a, 0x9a, 0x9a};

class WorkersCounterTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        counter = New<Game::WorkersCounter>();
        counter->SetPosition({float(kRowX), float(kRowY)});
        counter->layer = 900;
        counter->readyToDraw = true;
        Game::GameScreen::Add(gGame->currentLevel, counter);
    }

    // F (a free worker's plate), B (a busy one's) or '.' at each offset
    // along the row.
    static std::string Row(const std::vector<int>& offsets)
    {
        const platform::PixelImage frame = DrawFrame();
        std::string row;
        for (const int offset : offsets) {
            const leveltest::Rgb pixel = leveltest::Pixel(frame, kRowX + offset, kRowY + kPlateY);
            row += leveltest::Near(pixel, kFreePlate, 12)   ? 'F'
                   : leveltest::Near(pixel, kBusyPlate, 12) ? 'B'
                                                            : '.';
        }
        return row;
    }

    // The plate offsets of n icons at the spacing.
    static std::vector<int> Slots(int n, int spacing)
    {
        std::vector<int> offsets;
        for (int j = 0; j < n; ++j) {
            offsets.push_back(j * spacing + kPlateX);
        }
        return offsets;
    }

    static Game::Worker& WorkerAt(const Game::MainBuilding& home, int i)
    {
        return *Game::ObjectAs<Game::Worker>(home.workers.At(i));
    }

    HandleOf<Game::WorkersCounter> counter;
};

TEST_F(WorkersCounterTest, FreeWorkersComeFirstAndTheIconWidthBoundsTheSpacing)
{
    const int icon = static_cast<int>(counter->busyIcon->GetWidth());
    ASSERT_LT(icon, 33) << "the demo icon is narrower than a third of the row";
    AddWorkers(3, 1);
    EXPECT_EQ(Row(Slots(4, icon)), "FFB.");

    // Twenty share the row at the least spacing, 10, so it reaches 200.
    AddWorkers(20, 17);
    EXPECT_EQ(Row(Slots(20, 10)), std::string("FFF").append(17, 'B'));
    EXPECT_EQ(Row({190 + icon + 2}), ".");
}

TEST_F(WorkersCounterTest, AWideBusyIconLeavesTheSpacingAtAHundredOverN)
{
    counter->busyIcon = Game::NewAnimation("data\\images\\kelvor\\idle");
    ASSERT_GE(counter->busyIcon->GetWidth(), 33.0f);
    AddWorkers(3, 1);
    const int icon = static_cast<int>(counter->freeIcon->GetWidth());
    EXPECT_EQ(Row({kPlateX, 33 + kPlateX, icon + kPlateX}), "FF.");
}

TEST_F(WorkersCounterTest, OnlyWorkersIdleInsideAndNotHeldAreFree)
{
    HandleOf<Game::MainBuilding> home = AddWorkers(4);
    WorkerAt(*home, 1).outside = true;
    WorkerAt(*home, 2).held = true;
    const int icon = static_cast<int>(counter->busyIcon->GetWidth());
    EXPECT_EQ(Row(Slots(4, icon)), "FFBB") << "two free of four";

    WorkerAt(*home, 1).outside = false;
    EXPECT_EQ(Row(Slots(4, icon)), "FFFB") << "free once he is back inside";
}

TEST_F(WorkersCounterTest, NothingIsDrawnWithoutWorkersOrMainBuilding)
{
    Level().mainBuilding = Handle();
    EXPECT_EQ(Row({kPlateX}), ".");
    AddWorkers(0);
    EXPECT_EQ(Row({kPlateX}), ".");
}

} // namespace
} // namespace mapobjecttest
