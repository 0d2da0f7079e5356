#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// An Indian caught by the forest fire who waits to be saved. Once the goals
// before his are done, settlers talk to him and walk home; he turns into a
// northern Indian walker who walks to the main building too, and leaves the
// level there, which counts for his goal.
class BurnedIndian : public MapObject {
public:
    static constexpr int32_t kSaveGoal = 105;

    explicit BurnedIndian(ObjectEditor* type);
    ~BurnedIndian() override;

    // Row, text, figure (mirrored for variant 1) and goal.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers talk to him, then walk back to the main building.
    void DoAction() override;

    void OnTalkStarted(Handle step);
    // The figure gives way to a walker standing on the same spot.
    void OnTalkFinished(Handle step);
    // The walker is flagged to leave at the end of his own update.
    void OnWalkerArrived(Handle step);

    HandleOf<Animation> figure;
    // Drawn and clickable only while set.
    bool shown = true;
};

} // namespace Game
