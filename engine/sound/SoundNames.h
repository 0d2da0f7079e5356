#pragma once

// How the sound system compares names: ASCII letters without regard to case,
// and '/' equal to '\\'. Null equals only null.
bool sndSameName(const char* a, const char* b);

// True when the text after the path's last '.' is ending (ASCII, any case).
bool sndPathHasEnding(const char* path, const char* ending);
