#pragma once

// A file of the game's data can be there and still read as nothing; the
// readers then go on with what they had, but not in silence.

// Why the file of that name, looked for as reading looks for it, reads as
// nothing although something stands under its name: it is empty, larger than
// 2 GB, no regular file (a folder, a pipe, a device) or cannot be opened.
// Null when it reads, and when nothing of that name is there.
const char* FileUnreadableReason(const char* name);

// Logs "<kind> <name> cannot be read (<reason>)" when there is a reason;
// whether it did.
bool LogUnreadableFile(const char* kind, const char* name);
