#pragma once

#include "descriptors/ObjectEditor.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// A small animated sign over a map object (yes, no, upgrade, a star, ...).
// It fades in and out at 3 per second once its delay has run out, and hands
// the pointer events it gets to its owner, so that a click on the icon is a
// click on the object under it. Drawn in map space.
class InfoIcon : public GameObject {
public:
    static constexpr int32_t kNormalMode = 0;
    // The owner cannot be reached.
    static constexpr int32_t kUnreachableMode = 2;

    // Hidden, without an image.
    InfoIcon();
    // A missing image throws ProgramError naming it.
    explicit InfoIcon(const String& imagePath);

    // The image anew from the path; hidden again, and the icon's size is the
    // image's size.
    void SetImage(const String& path);

    // A delay of 0 or more waits that long, then fades; a negative one
    // changes the opacity at once. Nothing when already in that state.
    virtual void Appear(float delay);
    virtual void Disappear(float delay);

    void OnRemove(Handle screen) override;
    // Lets go of the owner.
    void Unlink() override;
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint& point) override;
    void OnMouseMove(const FloatPoint& point) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    // Nothing during a pass with a special blend state.
    void Draw(Renderer* renderer) override;

    // Each icon's own depth offset, which the owner writes.
    ObjectEditor ownDescriptor;
    Handle owner;
    HandleOf<Animation> image;
    bool shown = false;
    float alpha = 0.0f;
    // -1 after an immediate change.
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    // Set by every change, cleared when a fade ends.
    bool fading = false;
    // Keeps the pointer's moves, entries and leaves from the owner.
    bool hoverForwardingOff = false;
    // Set by the owner; the icon family itself does not read it.
    int32_t displayMode = kNormalMode;

protected:
    // Hidden at once, on its own descriptor, forwarding everything.
    void ResetFade();
    // Moves the image's play time on by dt.
    void AdvanceImage(float dt);
    // The current frame at the rounded position; nothing without a sprite.
    void DrawImage(Renderer* renderer, Color colour);
    // The call on the owner, when the icon has one; counted for the call,
    // since the owner may let go of the icon meanwhile.
    template <class Call> void ForwardToOwner(Call call) const
    {
        const Handle target = owner;
        if (GameObject* object = ObjectOf(target)) {
            call(*object);
        }
    }
};

} // namespace Game
