#include "engine/app/AppCursor.h"
#include "engine/app/AppInput.h"
#include "engine/app/AppState.h"

void appSetPointerInClient(bool inside)
{
    if (inside == gAppState.pointerInClient) {
        return;
    }
    gAppState.pointerInClient = inside;
    // The system cursor shows over the frame and the desktop; the game draws
    // its own inside.
    bool show = !inside;
    if (show != gAppState.lastShowCursorArgument) {
        gAppState.lastShowCursorArgument = show;
        platform::ShowCursor(show);
    }
    if (inside) {
        appNotifyGame(kAppNotifyPointerInClient, 1);
        return;
    }
    if (platform::GetCursor() != gAppState.cursor && !gAppState.cursorFile.empty()) {
        appLoadCursor(gAppState.cursorFile.c_str());
    }
    appNotifyGame(kAppNotifyPointerInClient, 0);
}
