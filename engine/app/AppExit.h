#pragma once

#include <stdexcept>

// A start that cannot go on (no window, no device): the user has been told.
// Thrown below the entry instead of ending the process there, so that appMain
// releases what has started, in reverse order, and returns the status.
class AppExit : public std::runtime_error {
public:
    AppExit(const char* reason, int status) : std::runtime_error(reason), m_status(status) {}
    int Status() const { return m_status; }

private:
    int m_status;
};
