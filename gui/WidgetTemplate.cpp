/*
 * Loads a widget's images by name from one folder; the constructor insists on the normal image, so
 * PlaceWidget can take its bounds and Face can fall back on it without a test.
 */
#include "gui/WidgetTemplate.h"

#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"

#include <string>

namespace Game {

String FolderPath(const String& folder)
{
    String path = folder;
    // The empty test comes first, since Length() - 1 would otherwise index before the start; an
    // empty folder becomes a lone backslash.
    if (path.IsEmpty() || path[path.Length() - 1] != '\\') {
        path.Append('\\');
    }
    return path;
}

WidgetTemplate::WidgetTemplate(const String& folder) : m_path(FolderPath(folder))
{
    m_normal = Resources::GetSpriteAnimation(m_path + String("normal"));
    if (!m_normal) {
        throw ProgramError(
            ("widget template without a normal image: \"" + std::string(folder.Chars()) + "\"")
                .c_str());
    }
}

void WidgetTemplate::PlaceWidget(GameObject& widget) const
{
    const FloatRect& bounds = m_normal->bounds;
    widget.x = bounds.x;
    widget.y = bounds.y;
    widget.w = bounds.width;
    widget.h = bounds.height;
}

HandleOf<Animation> WidgetTemplate::Face(const char* name, bool mirrorX) const
{
    EngineRef<SpriteAnimation> sprite = Resources::GetSpriteAnimation(m_path + String(name));
    return New<Animation>(sprite ? sprite : m_normal, mirrorX, false);
}

} // namespace Game
