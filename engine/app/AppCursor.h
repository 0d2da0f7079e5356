#pragma once

#include "platform/window/Cursor.h"
#include "platform/window/Icon.h"

// The engine window's cursor and icons. The application frame owns what it is
// given and destroys it when replaced or at teardown.

// None gives the standard arrow. Forgets the remembered cursor file.
void appSetCursor(platform::CursorHandle cursor);
// Loads a .cur or .ani file (the standard arrow when it cannot be read) and
// remembers the name for reloading after display changes.
void appLoadCursor(const char* file);
// kind: platform::ICON_BIG or platform::ICON_SMALL.
void appSetIcon(platform::IconHandle icon, int kind);
// The program's own icon, data/images/icon.ico in the working folder; none
// when the file is missing.
platform::IconHandle appLoadProgramIcon();
void appShowSystemCursor(bool show);
