#pragma once

// Decorative animals and people made by the object factory on level 1 from
// the demo kinds, with the shared random source set by hand so that a test
// chooses what the next draw gives.

#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "framework/core/ObjectTable.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>

namespace livingtest {

class LivingDecorationLevel : public leveltest::LevelFixture {
protected:
    static constexpr float kDt = 0.017f;

    void SetUp() override
    {
        LevelFixture::SetUp();
        level = &LoadLevel(1);
    }
    void TearDown() override
    {
        made.clear();
        level = nullptr;
        LevelFixture::TearDown();
    }

    static Game::ObjectEditor* Kind(const char* name)
    {
        return dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
    }
    // The factory's object for the kind placed at (x, y); null when it made none.
    template <class T> T* Make(const char* name, int32_t x = 300, int32_t y = 400)
    {
        Game::ObjectEditor* kind = Kind(name);
        if (kind == nullptr) {
            throw std::runtime_error(name);
        }
        Game::GameObjectEditor& placement = placements.emplace_back();
        placement.X = x;
        placement.Y = y;
        made.push_back(level->CreateObject(kind, &placement));
        return Game::ObjectAs<T>(made.back());
    }

    static uint32_t& RandomState() { return ObjectTable::Instance->randomState; }
    // The random source set so that the next Random::Int(a, b) gives value.
    static void NextIntIs(int32_t a, int32_t b, int32_t value)
    {
        for (uint32_t seed = 1;; ++seed) {
            RandomState() = seed;
            if (Random::Int(a, b) == value) {
                RandomState() = seed;
                return;
            }
        }
    }
    // What the draws give from the current state, the state left as it was.
    static void Peek(const std::function<void()>& draws)
    {
        const uint32_t state = RandomState();
        draws();
        RandomState() = state;
    }
    // The animation one step short of the end of its cycle.
    static void BeforeCycleEnd(Game::Animation& animation)
    {
        animation.elapsed = float(animation.sprite->FrameCount()) * animation.frameTime - 0.001f;
        animation.previousFrame = animation.frame;
        animation.UpdateFrame();
    }
    // Mid-cycle, far from its end.
    static void MidCycle(Game::Animation& animation)
    {
        animation.elapsed = 0.5f * animation.frameTime;
        animation.previousFrame = animation.frame = 0;
        animation.UpdateFrame();
    }

    Game::Level* level = nullptr;
    std::deque<Game::GameObjectEditor> placements;
    std::vector<Handle> made;
};

} // namespace livingtest
