#pragma once

#include "npcs/HiddenObject.h"

namespace Game {

// The cover over a cave entrance: shown at first; revealing the entrance
// fades the cover out, concealing it fades the cover back in. It never
// calls back.
class HiddenEntrance : public HiddenObject {
public:
    explicit HiddenEntrance(int32_t variant);

    void Init(int32_t variant);
    // The cover fades out at the fade time it has; the time given is not used.
    void Reveal(float fadeTime) override;
    void Conceal() override;
};

} // namespace Game
