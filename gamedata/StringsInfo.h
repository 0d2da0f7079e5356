#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "gamedata/StringInfo.h"

#include <array>
#include <cstdint>

namespace Game {

// The translated strings by key, in the String order (bytes as signed
// values, a prefix first). The settings load updates it from the sheet
// "strings" in the language column chosen.
class StringsInfo : public __BaseClass__ {
public:
    enum Language : int32_t { English, German, Spanish, French, Italian, Russian, LanguageCount };
    static constexpr const char* kLanguageNames[LanguageCount] = {"english", "german",  "spanish",
                                                                  "french",  "italian", "russian"};

    // A copy of the key's text, or the key itself, each byte sign-extended,
    // when the table has no such key.
    WString GetString(const String& key) const;

    ::Map<String, StringInfo> Rows;
    // Column positions of the six languages in the last sheet that had each;
    // 0 for a language no sheet has had.
    std::array<int32_t, LanguageCount> languagePositions{};
};

} // namespace Game
