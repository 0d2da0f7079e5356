#pragma once

#include "npcs/SecretPlace17.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A bush of the seventeenth level that hides something: workers search it
// once, and it stays as it was.
class SecretBush17 : public SecretPlace17 {
public:
    static constexpr int32_t kGoal = 88;

    static bool HasVariant(int32_t variant) { return variant == 0 || variant == 1; }

    explicit SecretBush17(const ObjectEditor* type);

    void Init(const ObjectEditor* type);
    // Workers with "action", a second's rest, then off to the level's map
    // point (without one, they stay).
    void DoAction() override;

    void OnWorkFinished(Handle task);

    bool done = false;

protected:
    bool Usable() const override { return !done; }
};

} // namespace Game
