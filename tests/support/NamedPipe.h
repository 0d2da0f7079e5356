#pragma once

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

namespace testsupport {

// A named pipe made at the path (its folders too) for code that must refuse
// it at once. Should the code wait on it instead, the pipe's other end opens
// for a moment every `release`, so that each wait ends and the test fails on
// its time or its result rather than hanging. A write into the pipe after
// such a moment fails without ending the process.
class NamedPipe {
public:
    explicit NamedPipe(const std::filesystem::path& path,
                       std::chrono::milliseconds release = std::chrono::milliseconds(3000));
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

private:
    void ReleaseWaiters(std::chrono::milliseconds after);

    std::filesystem::path m_path;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_ending = false;
    void (*m_previousPipeAction)(int) = nullptr;
    std::thread m_releaser;
};

// How long the call took.
template <class Call> std::chrono::milliseconds TimeOf(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

} // namespace testsupport
