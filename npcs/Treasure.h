#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/FallArc.h"
#include "objects/GameObject.h"

namespace Game {

class Animation;

// A token that pops out of something (a chest, a harvested plot) and waits
// to be clicked for what it holds.
class Treasure : public GameObject {
public:
    // How high a token springs: its speed upwards at the start.
    static constexpr float kSpringSpeed = 600.0f;
    static constexpr float kBounce = 0.3f;

    Treasure();
    ~Treasure() override;

    // STAND-IN: the tokens other than silver get their looks with the quests
    // that specify them.
    void Init();
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

protected:
    // Set off from the source's hot spot, on the current screen, clickable.
    void SpringFrom(const Handle& source);

public:
    HandleOf<Animation> tokenImage;
    // Where the token came to rest and, while it springs, its arc.
    float restY = 0.0f;
    FallArc arc;
    Handle source;
};

} // namespace Game
