#pragma once

#include <optional>
#include <string>

class CGlobalTextContainer;

// A text of the animations' translation section, found by key.
class CGlobalText {
public:
    CGlobalText(const CGlobalTextContainer& owner, std::string key);
    virtual ~CGlobalText() = default;

    // Reads the text again from the owner's translation file.
    void Resolve();

    std::string key;
    std::string section;
    // None when the key has no translation.
    std::optional<std::u16string> text;

private:
    const CGlobalTextContainer& m_owner;
};
