/*
 * Turns the platform's locale language into one of the codes the engine reports, by way of a
 * number. The locale code is looked up in the main table and then among the aliases, and the
 * number found is turned back into a code through the main table alone. This folds several locale
 * codes into one reported code: "hr" gives 26 and then "bs", "km" gives 83 and then "kh". A code
 * in neither table gives 0, which ends as "en".
 */
#include "engine/config/SystemLanguage.h"

#include <string>

#include "engine/config/Config.h"
#include "platform/system/Locale.h"

namespace {

// Ids are unique in kLanguages but repeat in kLocaleAliases, so the aliases can be searched by
// code only.
struct LanguageEntry {
    int id;
    const char* code;
};

// The codes the engine reports; note "kh" for Khmer and "bs" for the number
// shared by Bosnian, Croatian and Serbian.
constexpr LanguageEntry kLanguages[] = {
    {1, "ar"},   {2, "bg"},   {3, "ca"},   {4, "zh"},   {5, "cs"},   {6, "da"},   {7, "de"},
    {8, "el"},   {9, "en"},   {10, "es"},  {11, "fi"},  {12, "fr"},  {13, "he"},  {14, "hu"},
    {15, "is"},  {16, "it"},  {17, "ja"},  {18, "ko"},  {19, "nl"},  {20, "no"},  {21, "pl"},
    {22, "pt"},  {23, "rm"},  {24, "ro"},  {25, "ru"},  {26, "bs"},  {27, "sk"},  {28, "sq"},
    {29, "sv"},  {30, "th"},  {31, "tr"},  {32, "ur"},  {33, "id"},  {34, "uk"},  {35, "be"},
    {36, "sl"},  {37, "et"},  {38, "lv"},  {39, "lt"},  {40, "tg"},  {41, "fa"},  {42, "vi"},
    {43, "hy"},  {44, "az"},  {45, "eu"},  {47, "mk"},  {50, "tn"},  {52, "xh"},  {53, "zu"},
    {54, "af"},  {55, "ka"},  {56, "fo"},  {57, "hi"},  {58, "mt"},  {60, "ga"},  {62, "ms"},
    {63, "kk"},  {64, "ky"},  {65, "sw"},  {66, "tk"},  {67, "uz"},  {68, "tt"},  {69, "bn"},
    {70, "pa"},  {71, "gu"},  {72, "or"},  {73, "ta"},  {74, "te"},  {75, "kn"},  {76, "ml"},
    {77, "as"},  {78, "mr"},  {79, "sa"},  {80, "mn"},  {81, "bo"},  {82, "cy"},  {83, "kh"},
    {84, "lo"},  {86, "gl"},  {89, "sd"},  {91, "si"},  {94, "am"},  {96, "ks"},  {97, "ne"},
    {99, "ps"},  {100, "tl"}, {101, "dv"}, {104, "ha"}, {106, "yo"}, {107, "qu"}, {108, "st"},
    {109, "ba"}, {110, "lb"}, {112, "ig"}, {115, "ti"}, {126, "br"}, {128, "ug"}, {129, "mi"},
    {130, "oc"}, {131, "co"}, {135, "rw"}, {136, "wo"},
};

// Locale codes that the system files under a number whose code differs.
constexpr LanguageEntry kLocaleAliases[] = {
    {26, "hr"}, {26, "sr"},   {83, "km"}, {20, "nb"},
    {20, "nn"}, {100, "fil"}, {13, "iw"}, {33, "in"},
};

// Compares the whole code, case included. 0 can stand for "not found" because no entry has it as
// its id.
int FindId(const LanguageEntry* begin, const LanguageEntry* end, std::string_view code)
{
    for (const LanguageEntry* entry = begin; entry != end; ++entry) {
        if (code == entry->code) {
            return entry->id;
        }
    }
    return 0;
}

} // namespace

const char* LanguageCodeFromId(int languageId)
{
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.id == languageId) {
            return entry.code;
        }
    }
    return "en";
}

int LanguageIdFromLocaleCode(std::string_view code)
{
    // An id of 0 counts as false, so the aliases are tried only when the main table has no match.
    if (int id = FindId(std::begin(kLanguages), std::end(kLanguages), code)) {
        return id;
    }
    return FindId(std::begin(kLocaleAliases), std::end(kLocaleAliases), code);
}

std::string appGetSystemLanguage()
{
    return LanguageCodeFromId(LanguageIdFromLocaleCode(platform::SystemLocaleLanguage()));
}

std::string appGetDefaultLanguage()
{
    // Worked out on the first call and kept for the rest of the run, so a later change of locale
    // does not alter it.
    static const std::string language = appGetSystemLanguage();
    return language;
}
