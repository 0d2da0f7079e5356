/*
 * Builds the lower-case word list from game.ini, falling back on the built-in words, and matches
 * typed text against it. The list is rebuilt on every call, and a word's index is its enum value,
 * so the key table and the enum must keep the same order.
 */
#include "gamedata/DeveloperWords.h"

#include "engine/config/Ini.h"

namespace Game {

namespace {

struct DeveloperWordKey {
    const char* key;
    const char* defaultWord;
};

// In DeveloperWord order.
constexpr std::array<DeveloperWordKey, 4> kDeveloperWordKeys{{
    {"resources", "qorpdubelk"},
    {"goals", "trelkomb"},
    {"stars", "pimbertoxul"},
    {"clock", "hulfrodex"},
}};

} // namespace

std::array<String, 4> DeveloperWords()
{
    std::array<String, 4> words;
    for (size_t i = 0; i < words.size(); ++i) {
        const DeveloperWordKey& entry = kDeveloperWordKeys[i];
        words[i] = String(IniGetString("game.ini", "debug", entry.key, entry.defaultWord).c_str())
                       .ToLower();
    }
    return words;
}

bool FindDeveloperWord(const String& typed, DeveloperWord& word)
{
    const std::array<String, 4> words = DeveloperWords();
    const String lower = typed.ToLower();
    for (size_t i = 0; i < words.size(); ++i) {
        // An empty word never matches, even empty text; of two equal words the lower index wins.
        if (words[i].Length() > 0 && words[i] == lower) {
            word = static_cast<DeveloperWord>(i);
            return true;
        }
    }
    return false;
}

} // namespace Game
