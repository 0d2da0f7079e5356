#pragma once

#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/WString.h"
#include "framework/media/Font.h"
#include "framework/render/Color.h"
#include "objects/GameObject.h"

namespace Game {

// One laid-out text in a font and colour, at the place its font descriptor names.
class TextObject : public GameObject {
public:
    // An empty name takes no placement.
    TextObject(const WString& text, const ResourceRef<Font>& font, const char* name);

    // Lays the text out again and takes its size.
    void Relayout();
    void Draw(Renderer* renderer) override;

    WString text;
    ResourceRef<Font> font;
    Handle layout;
    Color colour = Color::Transparent;
};

} // namespace Game
