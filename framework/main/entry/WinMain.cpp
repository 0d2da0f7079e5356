#include "engine/app/App.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"

namespace {

// Names the single-instance lock and the window class.
constexpr const char* kApplicationId = "5c0e7a91-3d2b-4f68-8a1e-b47d2c90f615";

} // namespace

int main()
{
    InitGlobalTables();
    const int result =
        appMain(kApplicationId, GameCallbacks{GameInit, GameFrame, OnWindowMessage, GameDone});
    ReleaseGlobalTables();
    return result;
}
