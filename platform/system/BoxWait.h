#pragma once

#include <signal.h>

#include <cstddef>
#include <iterator>

namespace platform {

// Held while the desktop's message box waits for its answer. SDL shows the
// box from a process of its own, made for it and waited for. A request to
// end the program in that time (SIGTERM, SIGINT) ends the box, and once the
// box is gone it goes on to the handling the program had before, so that the
// program shuts down as on any other request; the box also ends with the
// program, whatever ends it.
class BoxWait {
public:
    BoxWait();
    // Puts the earlier handling back and hands it the request, if one came.
    ~BoxWait();
    BoxWait(const BoxWait&) = delete;
    BoxWait& operator=(const BoxWait&) = delete;

    // Whether a request to end came while the box waited.
    bool EndRequested() const;

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT};
    struct sigaction m_saved[std::size(kSignals)]{};
    bool m_handled = false;
};

} // namespace platform
