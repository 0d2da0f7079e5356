#pragma once

#include "framework/core/Array.h"
#include "framework/core/String.h"

// Words that do something when typed anywhere (the developer words): the
// typed characters are kept as long as the longest word, and a word that the
// typing ends with goes to the controller.
namespace TypedWords {

// Stored lower-cased, at the end of the list; no duplicate check.
void Register(const String& word);
bool EndsWith(const String& text, const String& word);
// Empties the words and the typed text and allows matching from now on.
void Reset();

extern Array<String> words;
extern String text;
extern bool matching;

} // namespace TypedWords

// One typed character of code 0 to 128; A to Z count as their lower case.
void OnCharTyped(char16_t code);
