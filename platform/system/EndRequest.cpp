/*
 * Keeps one process-wide atomic flag that threads can set, read and clear without a lock.
 */
#include "platform/system/EndRequest.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> g_endRequested{false};

} // namespace

void NoteEndRequest()
{
    g_endRequested = true;
}

bool EndRequested()
{
    return g_endRequested;
}

void ForgetEndRequest()
{
    g_endRequested = false;
}

} // namespace platform
