/*
 * Keeps the loaded cursors behind handles and tells SDL which one to show. File bytes go through
 * ReadCursor, which picks the animated or the still format, and the result joins the table in
 * State. SetCursor records the handle and the start time and shows the first step;
 * UpdateCursorAnimation later works out the frame from that time. ShowFrame passes the choice on
 * to SDL and notes the frame shown.
 */
#include "platform/window/Cursor.h"

#include "platform/system/Clock.h"
#include "platform/window/AnimatedCursor.h"
#include "platform/window/Display.h"
#include "platform/window/FileBytes.h"
#include "platform/window/HandleTable.h"
#include "platform/window/IconFile.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

constexpr size_t kMaxCursorFileBytes = 16u << 20;

struct CursorState {
    HandleTable<CursorHandle, AnimatedCursor> cursors;
    CursorHandle arrow = CursorHandle::None;
    CursorHandle current = CursorHandle::None;
    uint32_t setAtMs = 0;
    // No frame has been shown yet; CurrentCursorFrame returns this value until the first
    // ShowFrame.
    uint32_t shownFrame = UINT32_MAX;
    int showCount = 0;
};

CursorState& State()
{
    static CursorState state;
    return state;
}

void ShowFrame(CursorState& state, uint32_t frame)
{
    state.shownFrame = frame;
    const AnimatedCursor* cursor = state.cursors.Find(state.current);
    SDL_Cursor* sdl = cursor != nullptr ? cursor->SdlCursor(frame) : nullptr;
    // The default cursor stands in both for no current cursor and for a frame whose SDL cursor
    // could not be made.
    SDL_SetCursor(sdl != nullptr ? sdl : SDL_GetDefaultCursor());
}

std::unique_ptr<AnimatedCursor> ReadCursor(std::span<const uint8_t> data, std::string& error)
{
    if (IsAniFile(data)) {
        std::optional<AniCursor> animation = ReadAniFile(data, error);
        return animation ? std::make_unique<AnimatedCursor>(std::move(*animation)) : nullptr;
    }
    std::optional<IconImage> image = ReadIconFile(data, kCursorSide, error);
    return image ? std::make_unique<AnimatedCursor>(std::move(*image)) : nullptr;
}

} // namespace

CursorHandle LoadStandardCursor()
{
    CursorState& state = State();
    // When video cannot start the handle stays None, so a later call tries again.
    if (state.arrow == CursorHandle::None && EnsureVideo()) {
        state.arrow = state.cursors.Add(std::make_unique<AnimatedCursor>());
    }
    return state.arrow;
}

CursorHandle LoadCursorFromFile(const std::string& path)
{
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, kMaxCursorFileBytes, error);
    CursorHandle cursor = bytes ? CreateCursorFromFileData(*bytes, error) : CursorHandle::None;
    if (cursor == CursorHandle::None) {
        std::fprintf(stderr, "cursor %s not loaded: %s\n", path.c_str(), error.c_str());
    }
    return cursor;
}

CursorHandle CreateCursorFromFileData(std::span<const uint8_t> data, std::string& error)
{
    if (!EnsureVideo()) {
        error = "no video";
        return CursorHandle::None;
    }
    std::unique_ptr<AnimatedCursor> cursor = ReadCursor(data, error);
    return cursor ? State().cursors.Add(std::move(cursor)) : CursorHandle::None;
}

bool DestroyCursor(CursorHandle cursor)
{
    CursorState& state = State();
    if (cursor == state.arrow || state.cursors.Find(cursor) == nullptr) {
        return false;
    }
    // Switching to None first means that neither the state nor SDL still uses the object when
    // Remove deletes it.
    if (cursor == state.current) {
        SetCursor(CursorHandle::None);
    }
    state.cursors.Remove(cursor);
    return true;
}

CursorHandle SetCursor(CursorHandle cursor)
{
    CursorState& state = State();
    CursorHandle previous = state.current;
    // A handle that is not in the table is stored as None, so GetCursor doesn't report it.
    state.current = state.cursors.Find(cursor) != nullptr ? cursor : CursorHandle::None;
    state.setAtMs = TickCount();
    // Setting a cursor does not start video by itself; before that only the handle and time are
    // recorded.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        const AnimatedCursor* shown = state.cursors.Find(state.current);
        ShowFrame(state, shown != nullptr ? shown->FrameAt(0) : 0);
    }
    return previous;
}

CursorHandle GetCursor()
{
    return State().current;
}

int ShowCursor(bool show)
{
    CursorState& state = State();
    // Calls must balance: two hides take the count from 0 to -2, and one show brings it to -1,
    // still hidden.
    state.showCount += show ? 1 : -1;
    if (EnsureVideo()) {
        SDL_ShowCursor(state.showCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }
    return state.showCount;
}

uint32_t CurrentCursorFrame()
{
    return State().shownFrame;
}

void UpdateCursorAnimation()
{
    CursorState& state = State();
    const AnimatedCursor* cursor = state.cursors.Find(state.current);
    if (cursor == nullptr || cursor->Steps().size() < 2) {
        return;
    }
    // The difference is taken modulo 2^32, so it stays right if the clock wraps: set at 4294967290
    // and read at 10 gives 16 ms.
    uint32_t frame = cursor->FrameAt(TickCount() - state.setAtMs);
    if (frame != state.shownFrame) {
        ShowFrame(state, frame);
    }
}

} // namespace platform
