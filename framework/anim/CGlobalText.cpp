/*
 * Looks up one key in the owner's translation file. The earlier text is dropped first, so an empty
 * key or value leaves none.
 */
#include "framework/anim/CGlobalText.h"

#include "engine/config/Ini.h"
#include "framework/anim/CGlobalTextContainer.h"

CGlobalText::CGlobalText(const CGlobalTextContainer& owner, std::string key)
    : key(std::move(key)), section(CGlobalTextContainer::kSection), m_owner(owner)
{
}

void CGlobalText::Resolve()
{
    text.reset();
    if (key.empty()) {
        return;
    }
    std::u16string value = IniGetText(m_owner.file.c_str(), section.c_str(), key.c_str(), u"");
    if (!value.empty()) {
        text = std::move(value);
    }
}
