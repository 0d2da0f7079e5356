#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "objects/GameObject.h"

#include <cstdint>

class TweenCurve;

namespace Game {

// The tic-tac-toe game's short banner: a large line of text in the upper
// part of the screen that grows a little, stays about three seconds and
// fades away, with its sound. A hurried banner runs three times as fast.
class TicTacToeAnounce : public GameObject {
public:
    enum Kind : int32_t {
        KelvorsTurn,
        IndiansTurn,
        KelvorsWin,
        IndiansWin,
        DrawnRound,
        GameStarted
    };
    static constexpr int32_t kLayer = 520;
    static constexpr const char* kFont = "Data\\Fonts\\cooper46bold.font";
    static constexpr float kHurry = 3.0f;

    // Sets itself up for the kind and joins the current screen.
    explicit TicTacToeAnounce(int32_t kind);
    ~TicTacToeAnounce() override;

    void Init(int32_t kind);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Placed on the 1024 by 768 screen, not on the map.
    bool IsInCameraSpace() override { return false; }

    // The drawn alpha, 0 to 255: the fourth root of the fade.
    static int32_t AlphaOf(float fade);
    // The banner's growth: 0.75 to 1 over its first second, eased out.
    static const TweenCurve& GrowthCurve();

    Handle text;
    bool fast = false;
    float fade = 0.0f;
    float speed = 1.0f;
    float scale = 1.0f;
    float time = 0.0f;
    float lifetime = 3.0f;
    Delegate onFinished;

private:
    void Finish();
};

} // namespace Game
