/*
 * Draws a row of worker icons from the main building's worker list, counted afresh on every draw,
 * so no count is kept that could fall out of step. Draw takes the building from the current level,
 * counts the free workers and asks Spacing for the step between icons. Without a level, a main
 * building or workers it draws nothing.
 */
#include "units/marks/WorkersCounter.h"

#include "buildings/MainBuilding.h"
#include "flow/Level.h"
#include "objects/Animation.h"
#include "units/people/Human.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kCounterRowWidth = 100;
constexpr int32_t kCounterMinSpacing = 10;

// Waiting inside the main building, ready for a new job.
bool IsFreeWorker(const Handle& unit)
{
    const auto* human = ObjectAs<Human>(unit);
    return human != nullptr && !human->busy && !human->outside && !human->held;
}

} // namespace

WorkersCounter::WorkersCounter()
{
    Init();
}

void WorkersCounter::Init()
{
    busyIcon = NewAnimation("data\\images\\gui\\resource_icons\\worker_busy");
    freeIcon = NewAnimation("data\\images\\gui\\resource_icons\\worker_free");
    x = 0.0f;
    y = 0.0f;
    w = static_cast<float>(kCounterRowWidth);
    h = 20.0f;
    typeDescriptor = &ownDescriptor;
}

int32_t WorkersCounter::Spacing(int32_t n) const
{
    const auto iconWidth = static_cast<int32_t>(busyIcon->GetWidth());
    // n must be above 0, which Draw ensures by returning early. With a 20 wide icon, 4 workers
    // give min(25, 20) = 20, and 20 workers give 5, raised to 10, so the row then runs past its
    // 100.
    return std::max(std::min(kCounterRowWidth / n, iconWidth), kCounterMinSpacing);
}

void WorkersCounter::Draw(Renderer* renderer)
{
    Level* level = Level::Current();
    const auto* home = level != nullptr ? ObjectAs<MainBuilding>(level->mainBuilding) : nullptr;
    if (home == nullptr || home->workers.Count() == 0) {
        return;
    }
    const int32_t n = home->workers.Count();
    const auto free = static_cast<int32_t>(
        std::count_if(home->workers.begin(), home->workers.end(), IsFreeWorker));
    const int32_t spacing = Spacing(n);
    for (int32_t j = 0; j < n; ++j) {
        const FloatPoint at = {x + static_cast<float>(j * spacing), y};
        busyIcon->Draw(renderer, at, Color::White);
        // The bright icon goes over the grey one. Only the number of free workers matters here,
        // not which workers they are.
        if (j < free) {
            freeIcon->Draw(renderer, at, Color::White);
        }
    }
}

} // namespace Game
