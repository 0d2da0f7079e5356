/*
 * Keeps the tail of what was typed and runs an engine action when that tail ends with a word from
 * a fixed table. Push feeds the tail, and RunMatchingWord tries the table through EndsWith. A
 * match does not clear the text, so a second call before another Push or Clear runs the action
 * again.
 */
#include "engine/app/DebugWords.h"

#include "engine/app/AppCursor.h"
#include "engine/app/AppState.h"
#include "engine/graphics/Graphics.h"
#include "engine/sound/Sound.h"

#include <algorithm>

DebugWords gDebugWords;

namespace {

struct DebugWord {
    std::string_view word;
    void (*action)();
};

void NoAction() {}

// Tried in this order. A word longer than kCapacity could never match.
const DebugWord kDebugWords[] = {
    {"grdbgout", [] { grDBGOut(); }},
    {"grreload",
     [] {
         grUnloadAll();
         grReloadAllSprites();
     }},
    {"snddbgout", [] { sndDBGOut(); }},
    {"filedbgout", NoAction},
    {"uibound", NoAction},
    {"uiedit", NoAction},
    {"showcursor", [] { appShowSystemCursor(!gAppState.systemCursorShown); }},
};

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

void DebugWords::Push(char c)
{
    if (m_typed.size() == kCapacity) {
        m_typed.erase(m_typed.begin());
    }
    m_typed.push_back(c);
}

bool DebugWords::EndsWith(std::string_view word) const
{
    // A longer word would put the start iterator below before the beginning of the text.
    if (word.size() > m_typed.size()) {
        return false;
    }
    return std::equal(word.begin(), word.end(), m_typed.end() - static_cast<long>(word.size()),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

bool DebugWords::RunMatchingWord() const
{
    for (const DebugWord& entry : kDebugWords) {
        if (EndsWith(entry.word)) {
            entry.action();
            return true;
        }
    }
    return false;
}
