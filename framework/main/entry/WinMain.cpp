#include "engine/app/App.h"
#include "engine/config/Log.h"
#include "framework/core/ProgramError.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"

#include <cstdio>

namespace {

// Names the single-instance lock and the window class.
constexpr const char* kApplicationId = "5c0e7a91-3d2b-4f68-8a1e-b47d2c90f615";

} // namespace

int main()
{
    InitGlobalTables();
    int status = 1;
    try {
        status =
            appMain(kApplicationId, GameCallbacks{GameInit, GameFrame, OnWindowMessage, GameDone});
    } catch (const ProgramError& error) {
        // Damaged game data and broken tables end here, the game and the
        // engine already released: said once, then out.
        LogPrintf("Program error: %s", error.what());
        std::fprintf(stderr, "kelvors: program error: %s\n", error.what());
    }
    ReleaseGlobalTables();
    return status;
}
