#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

#include <array>
#include <cstdint>

namespace Game {

class GlobalTask;

// The queue of one kind of job (workers or druids). Only the oldest job is
// served: it gets the nearest idle units, then its work plans and a voice
// line; its units start working together once all have arrived.
class GlobalTaskManager : public GameObject {
public:
    // Not hardcore: the level's free-people test lets jobs wait for units.
    explicit GlobalTaskManager(bool isEnabled) : enabled(isEnabled) {}

    // Appends the job unless it waits already.
    void Enqueue(const Handle& job);
    void Update(float dt) override;
    void AssignUnits();
    void DispatchCurrent();
    void PruneFinished();
    // The first job for the object, waiting or active, is stopped, removed
    // and refunded; false when there is none.
    bool CancelTasksOf(const Handle& object);
    // Stops the job's units and refunds it, wherever the job stands.
    void Withdraw(GlobalTask& job);
    void RefundTask(GlobalTask& job);
    // The unit has reached its place in an active job and waits there for
    // the job's other units, which are still on their way.
    bool WaitsForOthers(const Handle& unit) const;

    bool enabled;
    Array<Handle> queue;
    Array<Handle> active;
    Handle current;

private:
    void PlayVoiceLine(const GlobalTask& job) const;
    bool CancelIn(Array<Handle>& jobs, const Handle& object);
};

// The voice line a dispatched job plays for its target.
String VoiceLineOf(const GlobalTask& job);

// A floating text with the icon of that path.
Handle NewResourceFloatText(const WString& text, const String& iconPath, Color colour);
Handle NewStoneFloatText(const WString& text, Color colour);
Handle NewSilverFloatText(const WString& text, Color colour);
// A floating text with the time icon.
Handle NewTimeFloatText(const WString& text, Color colour);

// One text per non-zero amount (food, wood, stone, silver; positive ones get
// a "+"), centred on x and stacked a font line + 5 apart from y down.
void ShowResourceTexts(const std::array<int32_t, 4>& amounts, const FloatPoint& top, Color colour);

} // namespace Game
