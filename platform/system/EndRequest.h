#pragma once

namespace platform {

// Set once the program has been asked from outside to end (SIGTERM, SIGINT):
// it then ends without waiting for anyone, so no message box waits for an
// answer. Cleared only for tests, which go on after such a request.
void NoteEndRequest();
bool EndRequested();
void ForgetEndRequest();

} // namespace platform
