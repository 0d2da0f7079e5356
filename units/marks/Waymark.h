#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A sign on the map that a worker can be sent to read. The reading is a
// paid job like any other; once read, the sign shows its text: by itself
// right after the reading, then whenever the pointer rests on it. Reading a
// sign that is not decoration advances the level's waymark goal, once.
class Waymark : public MapObject {
public:
    static constexpr int32_t kWaymarkGoal = 57;
    // The first showing after the reading closes itself after this long.
    static constexpr float kFirstShowTime = 3.0f;
    static constexpr int32_t kTextWidth = 150;

    // The variant of the type picks the sign, its text and its name.
    explicit Waymark(ObjectEditor* type);
    ~Waymark() override;

    void Init();

    // Only an unread sign outside demolition mode takes the touch.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    // The map object's frame, then the info icon's mode by reach.
    void Update(float dt) override;
    // The sign's bounds at the placement.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Orders the reading.
    void DoAction() override;
    // Unread: the cost rows; read: the text row of the open pop-up.
    void ShowCostIcons(const WString& profitTitle, const WString& costTitle) override;
    // Unread: the cost tooltip; read: the text pop-up, made for value < 0.
    void ShowTooltip(float value) override;

    // The reading step's callbacks.
    void OnReadStarted(Handle step);
    void OnReadProgress(Handle step);
    void OnReadDone(Handle step);

    HandleOf<Animation> signImage;
    String readTextKey;
    uint8_t firstShowing = 1;
    // 0 unread, the reading's share while read, 1 read.
    float readProgress = 0.0f;

private:
    // The hover highlight and the tooltip; the map object's frame copies the
    // interactive flag into both.
    void SetHoverTips(bool on);
};

} // namespace Game
