/*
 * Keeps a text together with its finished layout, which Draw reuses every time.
 */
#include "objects/TextObject.h"

#include "descriptors/FontEditor.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"

namespace Game {

TextObject::TextObject(const WString& text, const ResourceRef<Font>& font, const char* name)
{
    instanceDescriptor = FontEditor::GetOrCreate(String(name));
    // Without a descriptor x and y are left as the base class set them.
    if (instanceDescriptor != nullptr) {
        x = static_cast<float>(instanceDescriptor->X);
        y = static_cast<float>(instanceDescriptor->Y);
    }
    this->font = font;
    this->text = text;
    Relayout();
}

void TextObject::Relayout()
{
    // A change to text or font shows only after this runs; colour is read at each Draw and needs
    // no new layout.
    layout = NewFormattedText(text, font, -1, false);
    const auto* laidOut = ObjectAs<FormattedText>(layout);
    w = static_cast<float>(laidOut->width);
    h = static_cast<float>(laidOut->height);
}

void TextObject::Draw(Renderer* renderer)
{
    renderer->DrawText(layout, static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
}

} // namespace Game
