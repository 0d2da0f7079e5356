#pragma once

#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;

// A spider's web cocoon with a person trapped inside that blocks the walk
// grid. Workers cut it open, talk with the person and go home. A freed
// northern Indian or kelvor walks to the main building and leaves the map
// there, which counts for the goal; a freed southern Indian has the level's
// narrator open his dialog instead.
class Cocoon : public MapObject {
public:
    enum PersonKind : int32_t { NorthernIndian = 0, Kelvor = 1, SouthernIndian = 2 };

    static constexpr int32_t kRemoveCocoonGoal = 111;
    // Blocking areas: the descriptor's first, closed; none, open.
    static constexpr int32_t kClosedArea = 0;
    static constexpr int32_t kOpenArea = 1;
    // Drawn under the objects around once broken.
    static constexpr int32_t kBrokenLayer = -2;

    explicit Cocoon(ObjectEditor* type);
    ~Cocoon() override;

    // Whether the variant has a person.
    static bool HasVariant(int32_t variant);

    // Row, text, pictures, the person of the variant, goal, blocking, and
    // a random sway phase.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Every unit cuts, talks with the person and walks home.
    void DoAction() override;

    void OnCutStarted(Handle step);
    void OnCutProgress(Handle step);
    // Broken open: the walk grid opens.
    void OnCutFinished(Handle step);
    // Each unit's talk releases the person: a walker per talk for the
    // northern Indian and the kelvor; the narrator's dialog, once, for the
    // southern Indian.
    void OnTalkFinished(Handle step);
    // The walker is flagged to leave at the end of his own update; the
    // first to arrive counts.
    void OnFreedPersonArrived(Handle step);

    HandleOf<Animation> currentImage;
    HandleOf<Animation> idleImage;
    HandleOf<Animation> ruinRightImage;
    HandleOf<Animation> ruinLeftImage;
    HandleOf<Animation> brokenImage;
    HandleOf<Animation> person;
    bool personVisible = false;
    int32_t personKind = NorthernIndian;
    HandleOf<Metadata::CocoonSettings> settings;
    // Set once the southern Indian's release has opened the narrator's dialog.
    bool narratorCalled = false;

private:
    FloatPoint PersonPosition() const;
    void ReleaseWalker();
    void CallNarrator();
};

} // namespace Game
