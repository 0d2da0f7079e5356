/*
 * Checks a finished briefing layout by plain rectangle comparison; it moves nothing and only
 * answers yes or no.
 */
#include "screens/BriefingPageFit.h"

namespace Game {

namespace {

// The parchment's drawn border and a little air inside it.
constexpr float kParchmentInset = 8.0f;

// Shared edges count as inside.
bool Contains(const FloatRect& outer, const FloatRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

} // namespace

bool BriefingPageFits(const BriefingPageLayout& layout)
{
    const FloatRect& page = layout.page;
    const FloatRect& goals = layout.goals;
    // An empty goal list passes wherever it stands. Otherwise its sides are held to the page and
    // its bottom to the loading bar's top.
    const bool goalsInside = goals.height <= 0.0f ||
                             (goals.x >= page.x && goals.x + goals.width <= page.x + page.width &&
                              goals.y + goals.height <= layout.barTop);
    const FloatRect& back = layout.parchment;
    // The inset comes off both sides: a parchment 100 wide leaves 84 to write on.
    const FloatRect writable{back.x + kParchmentInset, back.y + kParchmentInset,
                             back.width - 2 * kParchmentInset, back.height - 2 * kParchmentInset};
    const float descriptionBottom = layout.description.y + layout.description.height;
    return Contains(writable, layout.description) && descriptionBottom <= layout.separatorTop &&
           goalsInside;
}

} // namespace Game
