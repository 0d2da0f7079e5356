#pragma once

#include <string>

#include "tools/content/Picture.h"
#include "tools/content/Script.h"

namespace content {

// A level's margin tiles, cut by the picture builder from the level's own
// ground so that every level's margins continue it the same way. The game
// stretches twenty tiles of 143 by 76 over the two side margins, 171 points
// wide, in ten rows of 76.8 points; tile k (from 1) lines the left side for
// odd k and the right side for even k, from the top, and lies on its sheet
// at x 1 + 145 c and y 1 + 78 r from the sheet's top, with c = (k - 1) mod 7
// and r = (k - 1) div 7, a pixel of the margin round it. Each side's
// margin mirrors the 171 points of the playfield along that side, so a river
// or a coast that meets the edge runs on and the rows meet one another.
//
// The variables of a ground's build: `margins=below` keeps the ground in
// the top 768 rows of its picture and puts the tiles from row 772 under it;
// `margins=sheet` makes a 1024 by 256 sheet of the tiles alone. `water=FILE`
// names the level's water source, which fills the margins where the ground
// is cut out, as the game's water does under the playfield.
bool HasMargins(const Variables& variables);
// A sheet of tiles alone has no hit mask of its own.
bool IsMarginSheet(const Variables& variables);
Surface RenderWithMargins(const Picture& ground, const Variables& variables);

} // namespace content
