#pragma once

#include <string>
#include <vector>

class gINI;

// The engine's ini functions. A file is named as given (compared without
// regard to case), loaded on first use and kept in the cache until
// IniCloseAll. A null or empty section means the default section. Results are
// owned copies of any length.

gINI* IniOpen(const char* file);
gINI* IniFind(const char* file);

// The UTF-8 value without one leading double quote, or the default (null: the
// empty text) when the section or key is missing.
std::string IniGetString(const char* file, const char* section, const char* key,
                         const char* defaultValue);
std::u16string IniGetWString(const char* file, const char* section, const char* key,
                             const char16_t* defaultValue);
int IniGetInt(const char* file, const char* section, const char* key, int defaultValue);
float IniGetFloat(const char* file, const char* section, const char* key, float defaultValue);

// Like IniGetWString, but a value starting with "#" is a translation key, and
// an empty value or "#UNK" gives the default.
std::u16string IniGetText(const char* file, const char* section, const char* key,
                          const char16_t* defaultValue);

// Section names in the order the sections were created.
std::vector<std::string> IniGetSectionNames(const char* file);

void IniSetString(const char* file, const char* section, const char* key, const char* value,
                  bool saveNow);
void IniSetInt(const char* file, const char* section, const char* key, int value, bool saveNow);
// Writes the file even when nothing changed.
void IniSave(const char* file);
// Forgets every cached file without saving.
void IniCloseAll();

// Blanks and tabs, an optional sign, then decimal digits up to the first other
// character; no digits give 0.
int AsciiToInt(const char* text);
// As AsciiToInt, then an optional "." and fraction digits.
float AsciiToFloat(const char* text);
