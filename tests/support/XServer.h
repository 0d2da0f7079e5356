#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace testsupport {

// Whether the program is found on the PATH.
bool OnPath(const std::string& program);

// An X display server of the test's own (Xvfb) with one screen of the given
// size and depth, its log in the folder; ended with the object. Its display
// name (":5") is empty when it did not start.
class XServer {
public:
    XServer(const std::filesystem::path& folder, const std::string& screen);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return m_display; }
    // Ends the server at once, as when a display goes away.
    void Kill();

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// Input as a desktop that focuses a window on a click makes it, on the
// display: no window keeps the focus; or the top-level window of that title
// takes it and gets the press and release of the left button at (x, y),
// all at once. False when no such window is shown.
void FocusNothing(const std::string& display);
bool FocusAndClick(const std::string& display, const std::string& title, int x, int y);

} // namespace testsupport
