#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

class SpriteAnimation;

namespace Game {

// A folder of the sprite index with a "\\" at its end (added when missing),
// ready to take an image name.
String FolderPath(const String& folder);

// A widget template: a folder of the sprite index holding images of fixed
// names, of which "normal" is required.
class WidgetTemplate {
public:
    explicit WidgetTemplate(const String& folder);

    // The "normal" image; a template without one is a ProgramError.
    const EngineRef<SpriteAnimation>& Normal() const { return m_normal; }
    // The widget's rectangle becomes the normal image's bounding rectangle.
    void PlaceWidget(GameObject& widget) const;
    // A new animation of the named image, or of the normal one when the
    // template lacks it.
    HandleOf<Animation> Face(const char* name, bool mirrorX) const;

private:
    String m_path;
    EngineRef<SpriteAnimation> m_normal;
};

} // namespace Game
