/*
 * Finds the function that draws a script command by looking up the command's name in a table,
 * which is built on the first call and kept for later ones.
 */
#include "tools/content/Drawings.h"

#include <map>
#include <string>

namespace content {

Drawing FindDrawing(const Command& command)
{
    static const std::map<std::string, Drawing> drawings = {
        {"gradient", DrawGradient}, {"glow", DrawGlow},         {"rect", DrawRect},
        {"ellipse", DrawEllipse},   {"path", DrawPath},         {"text", DrawText},
        {"tree", DrawTree},         {"house", DrawHouse},       {"cloud", DrawCloud},
        {"settler", DrawSettler},   {"caustics", DrawCaustics}, {"boat", DrawBoat},
    };
    auto found = drawings.find(command.name);
    // The return below relies on Fail not coming back, as there is no entry to read for an unknown
    // name.
    if (found == drawings.end())
        command.Fail("unknown drawing command '" + command.name + "'");
    return found->second;
}

} // namespace content
