#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Where a window lies on its screen, in pixels.
struct WindowPlace {
    int x;
    int y;
    int width;
    int height;
};

// The dialog windows (message boxes) shown on the X display, such as ":5",
// with the width of its screen; none when the display cannot be reached.
struct DialogWindows {
    int screenWidth = 0;
    std::vector<WindowPlace> dialogs;
};
DialogWindows ShownDialogs(const std::string& display);

} // namespace testsupport
