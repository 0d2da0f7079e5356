#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "gui/Button.h"
#include "objects/Animation.h"

namespace Game {

// The button of a timed bonus: usable only once its load has filled up. The
// load fills over the fill time, shows as a radial sweep over the face,
// reports once when full, drains over the drain time after use, and can be
// driven towards a target at a rate. It stands still while the current
// level's timers are held.
class LoadButton : public Button {
public:
    // The template's faces, the icon "name", its grey form "name_gray" and
    // the sweep "load" of the folder; a missing one is a ProgramError.
    LoadButton(const String& folder, const String& name, float drainSeconds, float fillSeconds);

    void Init(const String& folder, const String& name, float drainSeconds, float fillSeconds);
    // Only when full (and, for presses and releases, enabled); a release
    // runs onClick inside, without the click test or OnClicked.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    // Drawn whether visible or not; the overlay and icons at the height
    // their sprites have in the sprite index.
    void Draw(Renderer* renderer) override;
    void DrawNormal(Renderer* renderer) override;

    // While set and disabled, the load empties.
    bool draining = false;
    HandleOf<Animation> loadOverlay;
    HandleOf<Animation> iconImage;
    HandleOf<Animation> grayIcon;
    // 1 is full and usable.
    float progress = 0.0f;
    // A load to approach at rate; -1 for none.
    float target = -1.0f;
    // Per third of a second while a target is set.
    float rate = 0.0f;
    float fillTime = 0.0f;
    float drainTime = 0.0f;
    // The report that the load is full has been made for this filling.
    bool readyNotified = false;
    Delegate onReady;

private:
    bool Full() const { return progress >= 1.0f; }
    // Greyed: disabled and not draining.
    bool Greyed() const { return !enabled && !draining; }
    void Fill(float dt, bool halted);
    // Where the sweep and the icons are drawn: the button's x less the
    // normal sprite's left edge, and a vertical origin of 0.
    FloatPoint SpriteOrigin() const;
};

} // namespace Game
