#pragma once

#include <memory>
#include <string>

#include "engine/SoundEngineTest.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundManager.h"

// The game's sound manager over the pull-mode sound system of a fresh working
// folder. The manager reads the sound script when it starts, so tests write
// the script first.
class GameSoundTest : public SoundEngineTest {
protected:
    void TearDown() override
    {
        manager.reset();
        SoundEngineTest::TearDown();
    }

    void Start(const std::string& script = "")
    {
        if (!script.empty()) {
            Put("data/sound.ini", script);
        }
        manager = std::make_unique<SoundManager>();
    }

    // The time of one update step: the mix moves on, then the list is pruned.
    std::vector<int16_t> Update(uint32_t ms = 100)
    {
        auto mix = Step(ms);
        manager->PruneInstances();
        return mix;
    }

    static bool SlotIsFree(int32_t slot)
    {
        return ResourceTable::Global().slots[slot].record == nullptr;
    }

    std::unique_ptr<SoundManager> manager;
};
