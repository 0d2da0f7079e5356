#pragma once

#include "framework/render/FloatRect.h"

namespace Game {

// Where a briefing page put its parts, in screen points: enough to tell
// whether they stay on the page. The level check reads it as well.
struct BriefingPageLayout {
    // The framed page.
    FloatRect page;
    // The parchment the description is written on, and the description.
    FloatRect parchment;
    FloatRect description;
    // Where the goals part starts: its rule and header.
    float separatorTop = 0.0f;
    // The goal lines' block, tokens included; empty when nothing is listed.
    FloatRect goals;
    // The loading bar, which carries the "any key" prompt.
    float barTop = 0.0f;
};

// The description stays inside its parchment, clear of the parchment's
// border, and the goal lines stay above the loading bar and inside the
// frame.
bool BriefingPageFits(const BriefingPageLayout& layout);

} // namespace Game
