#pragma once

#include "npcs/SecretPlace17.h"

#include <cstdint>

namespace Game {

// The boat hidden in the reeds of the seventeenth level: workers chop it
// free while it fades away, and the lovers come out.
class SecretBoat17 : public SecretPlace17 {
public:
    static constexpr int32_t kGoal = 87;

    SecretBoat17();

    void Init();
    // Workers with "axe", then the staggered idle.
    void DoAction() override;

    void OnWorkStarted(Handle task);
    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);

    // 1 untouched, 0 chopped away.
    float fade = 1.0f;

protected:
    bool Usable() const override { return fade == 1.0f; }
    float Alpha() const override { return fade; }
};

} // namespace Game
