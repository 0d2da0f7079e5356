#pragma once

#include <string>
#include <string_view>

// A file can stand under its name and still read as nothing; the readers then
// go on with what they had, but not in silence.

// Why something that is there under a disk path cannot be read as a file:
// "is a folder", "is not a regular file", "is larger than 2 GB" (the file
// layer's sizes are 32-bit), or "cannot be opened: " and the system's reason.
// Empty when nothing is there or it reads. The path is resolved as the file
// layer resolves it.
std::string WhyUnreadable(std::string_view enginePath);

// Why the file of that name, looked for as reading looks for it, reads as
// nothing although something stands under its name: as above, or "is empty".
// Empty when it reads, and when nothing of that name is there.
std::string FileUnreadableReason(const char* name);

// Logs "<kind> <name> cannot be read (it <reason>)" when there is a reason;
// whether it did.
bool LogUnreadableFile(const char* kind, const char* name);
