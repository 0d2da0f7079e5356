/*
 * Turns one input into a cursor and then into icons, straight from memory, destroying each handle
 * that comes back.
 */
#include "fuzz/support/FuzzTarget.h"

#include "platform/window/Cursor.h"
#include "platform/window/Icon.h"

#include <span>

// Cursor (.cur, .ani) and icon (.ico) files: the bytes read as both.
KELVORS_FUZZ_TARGET(cursor)
{
    fuzz::EnterWorkspace();
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    const platform::CursorHandle cursor = platform::CreateCursorFromFileData(bytes, error);
    if (cursor != platform::CursorHandle::None) {
        platform::DestroyCursor(cursor);
    }
    // The same bytes are decoded afresh for each requested side; None means there is no handle to
    // destroy.
    for (int side : {16, 32, 48}) {
        const platform::IconHandle icon = platform::CreateIconFromFileData(bytes, side, error);
        if (icon != platform::IconHandle::None) {
            platform::DestroyIcon(icon);
        }
    }
}
