#pragma once

#include <string>
#include <utility>

#include "engine/config/Log.h"

// The log's messages while it lives, one a line, whether the log file is on
// or not.
class LogCapture {
public:
    LogCapture()
        : m_previous(
              LogSetListener([this](const std::string& message) { m_text += message + "\n"; }))
    {
    }
    ~LogCapture() { LogSetListener(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    LogListener m_previous;
};
