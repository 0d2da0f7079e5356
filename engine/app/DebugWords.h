#pragma once

#include <string>
#include <string_view>

// The last characters typed into the engine window, matched against the
// engine's debug words.
class DebugWords {
public:
    static constexpr size_t kCapacity = 31;

    void Push(char c);
    // True when the typed text ends with the word, ignoring ASCII case.
    bool EndsWith(std::string_view word) const;
    // Runs the action of the first word the typed text ends with; false when
    // none matches.
    bool RunMatchingWord() const;
    void Clear() { m_typed.clear(); }

private:
    std::string m_typed;
};

extern DebugWords gDebugWords;
