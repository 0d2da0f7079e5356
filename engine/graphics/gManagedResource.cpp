/*
 * Guards Load and Unload with one flag, so repeated calls do nothing and a failed Load is tried
 * again next time.
 */
#include "engine/graphics/gManagedResource.h"

std::string gManagedResource::ToString() const
{
    return "Resiurce unidentified: pls override gManagedResource::ToString";
}

void gManagedResource::EnsureLoaded()
{
    if (!loaded_) {
        loaded_ = Load();
    }
}

void gManagedResource::UnloadIfLoaded()
{
    if (loaded_) {
        Unload();
        loaded_ = false;
    }
}
