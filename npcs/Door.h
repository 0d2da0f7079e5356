#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <array>
#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;

// A vertical gate on a path, shut and blocking at the start. The levers of
// its group open it (it sinks by its placed "range") and later ask it to
// close, which it does only once nobody would be cut off by it; a close puts
// the group's fires out. A broken door sinks only halfway and is then broken
// away by workers in three "pick" stages, each fading into the next picture;
// the big one (variant 1) tells about it in a comic the first time.
class Door : public MapObject {
public:
    static constexpr int32_t kBrokenDoorGoal = 113;
    static constexpr int32_t kStages = 3;
    // Opening per second, either way.
    static constexpr float kOpeningSpeed = 2.0f;
    static constexpr float kBrokenOpening = 0.5f;
    // The first close attempt, then one every 1.5 to 2.5 s.
    static constexpr float kFirstCloseDelay = 3.0f;
    static constexpr float kCloseRetryMin = 1.5f;
    static constexpr float kCloseRetryMax = 2.5f;
    // Blocking areas of the descriptor.
    static constexpr int32_t kClosedArea = 0;
    static constexpr int32_t kOpenArea = 1;

    Door(ObjectEditor* type, GameObjectEditor* instance);
    ~Door() override;

    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type, GameObjectEditor* instance);
    // Only a shut door or one asked to close starts (again) to open, after
    // the delay.
    void Open(float delay);
    // One attempt; it keeps the request when someone would be cut off.
    void Close();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // The current stage broken away with "pick".
    void DoAction() override;

    void OnFullyOpened();
    void OnPickStarted(Handle step);
    void OnPickProgress(Handle step);
    void OnPickFinished(Handle step);

    float opening = 0.0f;
    bool open = false;
    bool closeRequested = false;
    float closeCountdown = kFirstCloseDelay;
    float openDelay = 0.0f;
    bool broken = false;
    float maxOpening = 1.0f;
    int32_t stage = 0;
    // The door, then the two broken stages.
    std::array<HandleOf<Animation>, kStages> images;
    bool fullyOpenedGiven = false;
    float crossfade = 0.0f;
    bool comicsDone = true;

private:
    void UpdateRowAndText();
    void TryCloseWhenAsked(float dt);
    void DrawStage(Renderer* renderer, int32_t index, float alpha) const;
};

// The broken door's comic, not yet on a screen.
Handle NewBrokenDoorDialog();

} // namespace Game
