#pragma once

#include "framework/core/String.h"

// A .cur or .ani file as the window's cursor; an empty path gives the
// standard arrow.
void SetCursorFromFile(const String& path);
