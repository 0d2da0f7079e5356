#pragma once

namespace platform {

// A rectangle by its edges, shared by the window and graphics calls.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

} // namespace platform
