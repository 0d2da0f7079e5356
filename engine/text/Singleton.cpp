#include "engine/text/Singleton.h"

#include <vector>

namespace {

// Constant-initialised, so singletons created during static initialisation
// find it ready; its destructor clears what is left at process exit.
struct ShutdownList {
    constexpr ShutdownList() = default;
    ~ShutdownList() { appDestroySingletons(); }
    std::vector<cSingletonBase*> items;
};

constinit ShutdownList g_shutdownList;

} // namespace

void cSingletonBase::Register()
{
    g_shutdownList.items.push_back(this);
}

void appDestroySingletons()
{
    while (!g_shutdownList.items.empty()) {
        cSingletonBase* last = g_shutdownList.items.back();
        g_shutdownList.items.pop_back();
        last->ClearInstance();
        delete last;
    }
}
