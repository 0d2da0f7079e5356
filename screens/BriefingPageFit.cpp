#include "screens/BriefingPageFit.h"

namespace Game {

bool BriefingPageFits(const BriefingPageLayout& layout)
{
    const FloatRect& page = layout.page;
    const FloatRect& goals = layout.goals;
    const bool goalsInside = goals.height <= 0.0f ||
                             (goals.x >= page.x && goals.x + goals.width <= page.x + page.width &&
                              goals.y + goals.height <= layout.barTop);
    return layout.descriptionBottom <= layout.separatorTop && goalsInside;
}

} // namespace Game
