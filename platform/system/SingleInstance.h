#pragma once

#include "platform/window/MessageQueue.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// One running copy of the program per folder of the user's files, however
// the copies reach it (other cache or runtime folders, another machine
// sharing the home): the lock is a file in that folder, named by the
// application identifier and held with flock; a local socket named after the
// lock file lets a second start knock. The running copy hears the knock in
// its message pump and posts WM_RAISE_REQUEST to its window of the
// identifier's class, whose default handling restores and raises it.
class SingleInstance : public MessageSource {
public:
    // This process becomes the running copy for the folder; null when
    // another one runs (it has been asked to come to the front).
    static std::unique_ptr<SingleInstance> Acquire(std::u16string_view identifier,
                                                   const std::string& folder);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    SingleInstance(std::u16string identifier, int lockFd, int listenFd);
    void Poll() override;

    std::u16string m_identifier;
    int m_lockFd;
    int m_listenFd;
};

} // namespace platform
