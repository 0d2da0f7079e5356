#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cstddef>
#include <cstdint>

namespace Game {

class ObjectEditor;
class ParticlesObject;

// Base of the crossings that workers build in three stages (the pontoon's
// cells, the rope bridge's repairs). Each stage takes its own click, payment
// and job. A finished stage moves the crossing on to the kind of its next
// stage ("X", "X_b", "X_c") and to its next blocked-cell list, and the walk
// grid is worked out again; after the third the way is open, the crossing's
// goal advances once and its sound plays unless another effect sound is
// still playing.
class StagedCrossing : public MapObject {
public:
    static constexpr int32_t kStages = 3;

    // What sets one kind of crossing apart.
    struct Rules {
        // The build dust's kinds are this, the angle name, "\BuildDustSmall"
        // and "", "_b" or "_c" for the stage.
        const char* dustPrefix;
        int32_t goal;
        const char* readySound;
        // The kind of the given name, made when the descriptor files lack it.
        ObjectEditor* (*stageKind)(const String& name);
    };

    // Orders the next stage.
    void DoAction() override;
    // The map object's frame; the dust follows the bounds' centre.
    void Update(float dt) override;

    // The callbacks of the first worker's build step.
    void OnStageStarted(Handle step);
    // The build-progress callback of staged work: the work timer and the
    // stage's progress both follow the step.
    void OnBuildProgress(Handle step);
    void OnStageDone(Handle step);

    HandleOf<ParticlesObject> buildDust;
    // Names the dust's kinds: "30", "150_r", ...
    String angleName;
    // Stages done, 0 to 3.
    int32_t stage = 0;
    // Of the stage under way; 0 while nobody works.
    float stageProgress = 0.0f;

protected:
    // The set-up after the subclass has chosen its look and angle name.
    void InitStages(const Rules& rules, ObjectInfo* row, const char* textKey);

private:
    void NewBuildDust(const char* stageSuffix);
    // The kind named like the current one with "_b", or the "_b" made "_c".
    void TakeNextStageKind();
    void Complete();

    const Rules* m_rules = nullptr;
};

// The picture "data\images\objects\bridges\" + kind + "\" + folder + "\" + name,
// mirrored horizontally when asked; a missing one ends the program.
HandleOf<Animation> NewCrossingPicture(const char* kind, const char* folder, const char* name,
                                       bool mirrored);

// Row i of a variant table; null outside it.
template <class Row, size_t N> const Row* VariantRow(const Row (&rows)[N], int32_t i)
{
    return i >= 0 && i < static_cast<int32_t>(N) ? &rows[i] : nullptr;
}

} // namespace Game
