#pragma once

#include <cstdint>
#include <span>
#include <string>

// Mouse cursors: the standard arrow and cursors read from .cur and .ani files
// (an .ico file serves too, pointing with its centre).
namespace platform {

enum class CursorHandle : uint32_t { None = 0 };

// The standard arrow; one shared cursor that DestroyCursor leaves alone.
CursorHandle LoadStandardCursor();
// None (with a line on standard error) when the file cannot be read.
CursorHandle LoadCursorFromFile(const std::string& path);
CursorHandle CreateCursorFromFileData(std::span<const uint8_t> data, std::string& error);
bool DestroyCursor(CursorHandle cursor);

// Shows the cursor over the program's windows (None: the system default) and
// returns the one shown before. An animated cursor starts at its first step.
CursorHandle SetCursor(CursorHandle cursor);
CursorHandle GetCursor();

// The show counter: the cursor is visible while it is at least 0. Returns the
// new count.
int ShowCursor(bool show);

// The frame of the current cursor on show.
uint32_t CurrentCursorFrame();

// Moves an animated cursor on to the frame of the current time (the message
// pump calls it).
void UpdateCursorAnimation();

} // namespace platform
