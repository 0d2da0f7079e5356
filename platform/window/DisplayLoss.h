#pragma once

namespace platform {

// Once the display server's connection breaks, the window system library
// would end the process through exit(), whose handlers then wait for events
// on the dead connection for ever. With this the process logs a line and
// ends at once instead. Does nothing on drivers without such a connection.
void EndProcessWhenDisplayLost();

} // namespace platform
