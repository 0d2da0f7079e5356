// STAND-IN until the tutorial is built.
#include "hud/TutorialManager.h"

namespace Game {

void TutorialManager::CloseCurrent()
{
    if (current) {
        current->Close();
    }
    current.Release();
    queue.Clear();
    target.Release();
    active = false;
}

} // namespace Game
