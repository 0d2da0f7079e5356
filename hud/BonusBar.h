#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "gui/ProgressBar.h"
#include "objects/GameObject.h"

namespace Game {

class Bonus;

// The bar at the bottom of the level that fills with play time up to the
// mode's maximum and carries the level's bonus buttons, each at its time
// offset. A bonus becomes available once the bar reaches its offset; using
// it makes the bar pay its price.
class BonusBar : public GameObject {
public:
    // Each bonus's price is its offset on the bar.
    explicit BonusBar(const Array<Handle>& bonusList);

    void Init(const Array<Handle>& bonusList);
    // The eased fall by the bonus's price; every bonus's start delegate.
    void Spend(Handle bonus);
    // The eased rise to the maximum.
    void Fill();

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The current level's maximum for the player's mode; the normal one for
    // any other mode.
    static float MaxValue();

    HandleOf<ProgressBar> progressBar;
    Array<HandleOf<Bonus>> bonuses;
    bool ready = false;
    // Bar seconds collected.
    float value = 0.0f;
    // What the eased move still has to cover; negative while falling.
    float remaining = 0.0f;
    // Where the eased move ends.
    float target = 0.0f;
    // An eased move runs: a target of 0 is a move too, so that a price equal
    // to the whole value is paid.
    bool moving = false;

private:
    // The spacing between buttons and the bar's length without them.
    float Spacing() const;
    float FreeLength() const;
    void StepMove(float dt);
    void StartMove(float to);
};

} // namespace Game
