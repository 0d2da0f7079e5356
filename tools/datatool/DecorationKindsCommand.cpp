// decoration-kinds: the decoration kinds table, one line per kind in
// ascending order: kind, image path, shadow path or "-", layer, mirror, bob,
// tab-separated, the flags as 0 or 1.
#include "environment/DecorationKinds.h"
#include "tools/datatool/DataTool.h"

#include <ostream>

namespace datatool {

int RunDecorationKinds(const CommandContext& context)
{
    for (const int32_t kind : Game::DecorationKinds()) {
        const Game::DecorationLook look = *Game::FindDecorationLook(kind);
        context.out << kind << '\t' << look.image.Chars() << '\t'
                    << (look.shadow.IsEmpty() ? "-" : look.shadow.Chars()) << '\t' << look.layer
                    << '\t' << (look.mirror ? 1 : 0) << '\t' << (look.bob ? 1 : 0) << '\n';
    }
    return 0;
}

} // namespace datatool
