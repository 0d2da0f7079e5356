/*
 * Compares names byte by byte after folding case and slashes, and builds the path-ending test on
 * that comparison.
 */
#include "engine/sound/SoundNames.h"

#include <cstring>

namespace {

char Fold(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    return c == '/' ? '\\' : c;
}

} // namespace

bool sndSameName(const char* a, const char* b)
{
    if (!a || !b) {
        return a == b;
    }
    for (; *a && *b; ++a, ++b) {
        if (Fold(*a) != Fold(*b)) {
            return false;
        }
    }
    // The loop stops at the shorter string, so this is true only if both ended.
    return *a == *b;
}

bool sndPathHasEnding(const char* path, const char* ending)
{
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    return dot && sndSameName(dot + 1, ending);
}
