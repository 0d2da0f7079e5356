/*
 * Swaps the engine window's cursor and icons through gAppState, destroying each handle once
 * another replaces it. Cursor files go through appSetCursor, which forgets any remembered name, so
 * the loader records its own afterwards.
 */
#include "engine/app/AppCursor.h"

#include "engine/app/AppState.h"
#include "engine/files/DiskPath.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kProgramIconFile = "data/images/icon.ico";
constexpr int kBigIconSide = 48;

} // namespace

void appSetCursor(platform::CursorHandle cursor)
{
    if (cursor == platform::CursorHandle::None) {
        cursor = platform::LoadStandardCursor();
    }
    // The old handle is destroyed only after the new one is in use, and not at all when both are
    // the same.
    platform::CursorHandle previous = gAppState.cursor;
    gAppState.cursor = cursor;
    gAppState.cursorFile.clear();
    platform::SetCursor(cursor);
    if (previous != cursor) {
        platform::DestroyCursor(previous);
    }
}

void appLoadCursor(const char* file)
{
    // A copy, because callers pass gAppState.cursorFile.c_str() and appSetCursor clears that
    // string.
    std::string name = file != nullptr ? file : "";
    name.resize(std::min(name.size(), kAppCursorFileMax));
    appSetCursor(platform::LoadCursorFromFile(DiskResolve(name, false)));
    gAppState.cursorFile = name;
}

void appSetIcon(platform::IconHandle icon, int kind)
{
    // A kind other than ICON_BIG lands in the small slot. Without a window the icon is only
    // stored, and CreateEngineWindow applies it later.
    platform::IconHandle& held =
        kind == platform::ICON_BIG ? gAppState.bigIcon : gAppState.smallIcon;
    platform::IconHandle previous = held;
    held = icon;
    if (platform::IsWindow(gAppState.window)) {
        platform::SetWindowIcon(gAppState.window, icon, kind);
    }
    if (previous != icon) {
        platform::DestroyIcon(previous);
    }
}

platform::IconHandle appLoadProgramIcon()
{
    std::string path = DiskResolve(kProgramIconFile, false);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return platform::IconHandle::None;
    }
    return platform::LoadIconFromFile(path, kBigIconSide);
}

void appShowSystemCursor(bool show)
{
    if (show != gAppState.systemCursorShown) {
        gAppState.systemCursorShown = show;
        platform::ShowCursor(show);
    }
}
