#pragma once

#include "engine/graphics/gRefCounter.h"

#include <string>

class CBaseTexture;

// Base of every object whose device objects must go before a device reset
// and come back after it (render targets). Listed in gResman.
class gManagedResource : public gRefCounter {
public:
    virtual std::string ToString() const;
    // Creates the device objects; false leaves the resource unloaded.
    virtual bool Load() = 0;
    virtual void Unload() = 0;
    virtual CBaseTexture* GetTexture() { return nullptr; }

    void EnsureLoaded();
    void UnloadIfLoaded();
    bool IsLoaded() const { return loaded_; }

    int width = 0;
    int height = 0;

private:
    bool loaded_ = false;
};
