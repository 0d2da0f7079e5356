/*
 * Spots registered words in the stream of typed characters. OnCharTyped adds each character to the
 * shared text, hands every word the text now ends with to the controller, and trims the text.
 * Nothing is collected until Reset has switched matching on.
 */
#include "framework/main/TypedWords.h"

#include "flow/Game.h"
#include "framework/core/CharClassTable.h"
#include "framework/main/GameMain.h"

#include <algorithm>
#include <cstring>

namespace TypedWords {

Array<String> words;
String text;
bool matching = false;

void Register(const String& word)
{
    words.Add(word.ToLower());
}

bool EndsWith(const String& text, const String& word)
{
    const int32_t start = text.Length() - word.Length();
    // A word longer than the text gives a negative start and cannot match.
    return start >= 0 && std::memcmp(text.CharAt(start), word.Chars(), word.Length()) == 0;
}

void Reset()
{
    words.Clear();
    text = String();
    matching = true;
}

} // namespace TypedWords

void OnCharTyped(char16_t code)
{
    if (!TypedWords::matching) {
        return;
    }
    const CharClassEntry& entry = CharClassTable::Lookup(code);
    if ((entry.classBits & CharClassTable::Upper) != 0) {
        code = entry.otherCase;
    }
    TypedWords::text.Append(static_cast<char>(code));
    int32_t longest = 0;
    // The count is read anew each time, so words registered meanwhile are tested too.
    for (int32_t i = 0; i < TypedWords::words.Count(); ++i) {
        // A copy: the controller may register words while it handles this one.
        const String word = TypedWords::words.At(i);
        longest = std::max(longest, word.Length());
        if (TypedWords::EndsWith(TypedWords::text, word)) {
            gGame->OnTypedCode(word);
        }
    }
    // With a longest word of 5, a text of 6 loses its first character; without words it is
    // emptied.
    const int32_t excess = TypedWords::text.Length() - longest;
    if (excess > 0) {
        TypedWords::text = TypedWords::text.SubstringFrom(excess);
    }
}
