#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>
#include <span>

namespace Game {

// A picture of a secret place that a quest object fades in (or, for an
// entrance's cover, out). It changes no walk cells: the revealer does.
class HiddenObject : public GameObject {
public:
    static constexpr float kDefaultFadeTime = 6.0f;

    // A variant's picture.
    struct Look {
        int32_t variant;
        const char* image;
    };
    // The picture of the variant in the table; null when it has none.
    static const char* ImageOf(std::span<const Look> looks, int32_t variant);

    ~HiddenObject() override;

    void Update(float dt) override;
    // The picture's sprite frame at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // Fades in over the time and then calls back once.
    virtual void Reveal(float fadeTime);
    // Fades out at the fade time it has.
    virtual void Conceal();
    virtual void DrawOpaque(Renderer* renderer);
    // The fourth power of the visibility keeps it faint until late.
    virtual void DrawFaded(Renderer* renderer);

    HandleOf<Animation> image;
    Delegate revealedCallback;
    float visibility = 0.0f;
    float fadeTime = kDefaultFadeTime;
    uint8_t revealing = 0;
    uint8_t shown = 0;

protected:
    // The faded picture drawn with the offset from the placement.
    void DrawFadedAt(Renderer* renderer, const FloatPoint& offset);
};

} // namespace Game
