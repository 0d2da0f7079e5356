/*
 * Owns the sound device, the sound mutex and a background thread, and keeps streaming sounds
 * supplied with data. sndInit makes the device and starts the thread, which calls sndUpdate and
 * then waits up to 100 ms before the next round. The main loop may call sndUpdate as well; both
 * share one time stamp under the mutex, so a call that comes too early returns without work.
 * sndDone stops the thread first, then deletes the sounds and at last lets the device go.
 */
#include "engine/sound/SoundSystem.h"

#include <chrono>
#include <pthread.h>
#include <sched.h>

#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "engine/sound/EngineSound.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundList.h"
#include "platform/sound/SoundBuffer.h"
#include "platform/system/Clock.h"

namespace {

constexpr uint32_t kMainLoopPeriodMs = 50;
constexpr uint32_t kThreadPeriodMs = 100;

// Streams must not starve while the main thread is busy; without the right
// to raise it, the thread runs at the normal priority.
void RaiseThreadPriority()
{
    sched_param param{};
    param.sched_priority = sched_get_priority_max(SCHED_RR);
    pthread_setschedparam(pthread_self(), SCHED_RR, &param);
}

void sndThreadProc()
{
    RaiseThreadPriority();
    SoundSystemState& state = sndState();
    std::unique_lock<std::mutex> lock(state.stopMutex);
    while (!state.stopRequested) {
        // The stop mutex is free during the update, so StopThread can set its flag meanwhile. The
        // predicate of the wait then sees a request made before the wait began.
        lock.unlock();
        sndUpdate(true);
        lock.lock();
        state.stopSignal.wait_for(lock, std::chrono::milliseconds(kThreadPeriodMs),
                                  [&] { return state.stopRequested; });
    }
}

// Returns once the thread has left its update for good.
void StopThread(SoundSystemState& state)
{
    if (!state.thread.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state.stopMutex);
        state.stopRequested = true;
    }
    state.stopSignal.notify_all();
    // The caller must not hold the sound mutex here: the thread may be waiting for it in
    // sndUpdate, and the join would never return.
    state.thread.join();
}

void StartThread()
{
    SoundSystemState& state = sndState();
    if (state.thread.joinable()) {
        return;
    }
    // Cleared so that the thread can run again after an earlier sndDone; no thread is reading the
    // flag at this point.
    state.stopRequested = false;
    state.thread = std::thread(sndThreadProc);
}

} // namespace

// The list and the mutex are made first, so that they outlive the thread.
SoundSystemState::SoundSystemState()
{
    SoundList::Instance();
    sndMutex();
}

SoundSystemState::~SoundSystemState()
{
    StopThread(*this);
}

SoundSystemState& sndState()
{
    static SoundSystemState state;
    return state;
}

gSynchMutex& sndMutex()
{
    static gSynchMutex mutex;
    return mutex;
}

void sndInit(platform::WindowHandle)
{
    sndCreateDevice();
    StartThread();
}

void sndDone()
{
    StopThread(sndState());
    if (appConfigGetInt("main", "snddbg", 0) != 0) {
        sndDBGOut();
    }
    SoundList& list = SoundList::Instance();
    // Counting down keeps the indices still to come valid if a deletion shortens the list.
    for (int i = list.Count() - 1; i >= 0; --i) {
        sndDeleteSound(list.At(i));
    }
    SoundLock lock;
    SoundSystemState& state = sndState();
    if (state.device) {
        state.device->SetCooperativeLevel(nullptr, platform::kSoundCoopNormal);
        state.device.reset();
    }
    state.unreadable.clear();
}

bool sndHasDevice()
{
    SoundLock lock;
    return sndState().device != nullptr;
}

bool sndIsInited()
{
    return sndHasDevice();
}

void sndCreateDevice()
{
    SoundLock lock;
    SoundSystemState& state = sndState();
    // An existing device is kept, so repeated calls change nothing. If a later step fails, the new
    // device stays in use without the primary format being set.
    if (state.device || platform::SoundCreate(state.device) != platform::kSoundOk) {
        return;
    }
    DebugPrint("Device was created");
    if (state.device->SetCooperativeLevel(nullptr, platform::kSoundCoopPriority) !=
        platform::kSoundOk) {
        return;
    }
    std::unique_ptr<platform::SoundBuffer> primary;
    platform::SoundBufferDesc desc{platform::kSoundCapsPrimaryBuffer, 0, nullptr};
    if (state.device->CreateSoundBuffer(desc, primary) != platform::kSoundOk) {
        return;
    }
    primary->SetFormat({platform::kWaveFormatPcm, 2, 44100, 176400, 4, 16});
}

void sndUpdate(bool fromThread)
{
    SoundLock lock;
    SoundSystemState& state = sndState();
    uint32_t now = platform::TickCount();
    // Unsigned subtraction stays right when the tick count wraps: 10 - 4294967290 gives 16.
    uint32_t elapsed = now - state.lastUpdate;
    // With 70 ms gone, a main loop call goes ahead while a call from the thread returns. The
    // thread therefore refills only when the main loop has not done so for 100 ms.
    if (elapsed < kMainLoopPeriodMs || (fromThread && elapsed < kThreadPeriodMs)) {
        return;
    }
    state.lastUpdate = now;
    SoundList& list = SoundList::Instance();
    for (int i = 0; i < list.Count(); ++i) {
        EngineSound* sound = list.At(i);
        if (sound && sound->Has(kSndStreaming)) {
            sndRefill(*sound);
        }
    }
}

void sndDBGOut()
{
    SoundLock lock;
    LogPrintf("--------------- sndDBGOut() - START -------------\n");
    SoundList& list = SoundList::Instance();
    for (int i = 0; i < list.Count(); ++i) {
        EngineSound* sound = list.At(i);
        if (!sound) {
            continue;
        }
        LogPrintf("SoundLib[%d]: ", i);
        if (sound->Group() == EngineSound::kGroupMusic) {
            LogPrintf("MUSIC ");
        } else if (sound->Group() == EngineSound::kGroupEffects) {
            LogPrintf("SOUND ");
        }
        LogPrintf("name=%s bQuant=%d bAuto=%d IsPlay=%d\n", sound->name.c_str(),
                  sound->Has(kSndStreaming) ? 1 : 0, sound->Has(kSndAutoDelete) ? 1 : 0,
                  sndIsPlaying(sound) ? 1 : 0);
    }
    LogPrintf("--------------- sndDBGOut() - FINISH -------------\n");
}
