#include "platform/system/BoxWait.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <new>
#include <pthread.h>

namespace platform {
namespace {

// Shared with the box's process, which writes its id there as it starts.
struct BoxState {
    std::atomic<pid_t> box{0};
    std::atomic<int> request{0};
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

BoxState* g_state = nullptr;
std::atomic<bool> g_waiting{false};

void OnEndRequest(int signal)
{
    g_state->request.store(signal);
    if (const pid_t box = g_state->box.load(); box > 0) {
        kill(box, SIGKILL);
    }
}

// Runs in every process forked from here; while a box waits that is the box.
// Its id is written before the request is read, and the handler above does
// the reverse, so a request that comes as the box starts is seen by one side.
void InBoxProcess()
{
    if (!g_waiting.load()) {
        return;
    }
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    g_state->box.store(getpid());
    if (g_state->request.load() != 0) {
        _exit(1);
    }
}

BoxState* State()
{
    static BoxState* const state = [] {
        void* page = mmap(nullptr, sizeof(BoxState), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED) {
            return static_cast<BoxState*>(nullptr);
        }
        pthread_atfork(nullptr, nullptr, InBoxProcess);
        return new (page) BoxState;
    }();
    return state;
}

} // namespace

BoxWait::BoxWait()
{
    g_state = State();
    if (g_state == nullptr) {
        return;
    }
    g_state->box.store(0);
    g_state->request.store(0);
    struct sigaction end {};
    end.sa_handler = OnEndRequest;
    sigemptyset(&end.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &end, &m_saved[i]);
    }
    m_handled = true;
    g_waiting.store(true);
}

BoxWait::~BoxWait()
{
    if (!m_handled) {
        return;
    }
    g_waiting.store(false);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &m_saved[i], nullptr);
    }
    if (const int request = g_state->request.load(); request != 0) {
        raise(request);
    }
}

bool BoxWait::EndRequested() const
{
    return m_handled && g_state->request.load() != 0;
}

} // namespace platform
