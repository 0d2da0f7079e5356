/*
 * Resets the window's cursor or loads one, depending on whether a path is given.
 */
#include "framework/main/GameCursor.h"

#include "engine/app/AppCursor.h"

void SetCursorFromFile(const String& path)
{
    if (path.IsEmpty()) {
        appSetCursor(platform::CursorHandle::None);
    } else {
        appLoadCursor(path.Chars());
    }
}
