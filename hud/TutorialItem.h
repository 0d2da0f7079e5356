#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "framework/render/FloatRect.h"
#include "gui/PopUpWindow.h"
#include "metadata/native/LevelSettings.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// One step of the level's tutorial: it fades in over its target, opens a tip
// window with the tip's text next to it and reports to its owner once it has
// faded out again. The tutorial manager runs it; it is never on a screen.
class TutorialItem : public GameObject {
public:
    TutorialItem();

    void Init();

    // The press, release or double tap reaches the target when the target is
    // hovered, and then closes the tip.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnDoubleTap(const FloatPoint& point) override;

    virtual bool IsTargetReady();
    // Only while open: the window fades out and "dialogue_close" plays.
    virtual void Close();
    // The tip's text wrapped to a block about 1.5 times as wide as high, the
    // "disable tips" box while tips are on, "tutor skip" on Info tips.
    virtual void BuildWindow();
    // -1 makes the window and places it at once; later calls let it glide.
    virtual void PlaceWindow(float dt);
    // Off the level screen and dropped.
    virtual void RemoveWindow();
    void OnCloseClicked(Handle button);
    void OnDisableTipsToggled(Handle box);

    // The tip and its localised text.
    void SetTip(const MetadataNative::TutorialTipFields& record);
    // trunc(1.5 x sqrt((200h + 20000) / 1.5)) for a text h points high at
    // wrap width 200.
    static int32_t WrapWidth(int32_t height);

    MetadataNative::TutorialTip tip;
    WString text;
    Handle target;
    HandleOf<PopUpWindow> window;
    // The item wants to be on screen; cleared by Close.
    bool open = true;
    // Where the window stood when the item was closed.
    FloatRect closedWindow;
    // "dialogue_open" has played.
    bool soundPlayed = false;
    float fade = 0.0f;
    float elapsed = 0.0f;
    // Called with the item once it is done.
    Delegate onDone;

protected:
    // A step drawn above the HUD that points at a part of it.
    void InitHudStep(const MetadataNative::TutorialTipFields& record, Handle hudTarget);

    // The current player switched tips off and this tip is not important.
    bool TipPassesOver() const;
    // The tip goes unseen: the manager drops it at its next update.
    static void SkipTip();
    // Faded out and closed, or passing over unseen.
    bool IsOver() const;
    // Closed for good; the owner hears of it (once).
    void ReportDone();
    // Closed, its window gone at once, and reported.
    void FinishNow();
    // The common update of the steps that point at the HUD.
    void UpdateCommon(float dt);
    // Its steps after the finishing test: sound, fade, window, time.
    void UpdateShown(float dt);
    // The fade has passed a quarter and "dialogue_open" has not played yet.
    bool OpeningDue() const;
    // The update of a step whose window is made on its first update, after
    // the finishing test and the sound: the fade towards visible, the window
    // laid out and shown as windowShown, the time, and a closed step's window
    // dropped once it has faded out.
    void UpdateWithEarlyWindow(float dt, bool visible, bool windowShown);
    // The window made or moved and shown while open, as the common update does.
    void FollowWithWindow(float dt);
    // Removed once closed and faded out.
    void DropFadedWindow();
    void PlayOpenSoundAt(float atX, float atY);
    // The base placing against any anchor, the window's bottom rise points
    // above the anchor's top (negative rises lift it).
    void PlaceWindowAt(Handle anchor, float rise, float dt);
    // The base rise against the anchor, a new window put on the layer at once.
    void PlaceWindowOnLayer(Handle anchor, int32_t windowLayer, float dt);
    // The window made, filled and shown on the level screen.
    void MakeWindow();
    // The base window on the layer above the HUD steps' dimming.
    void BuildRaisedWindow();
    // The window's glides ended and one short update.
    void SettleWindow();
    // The target is the current screen's hovered object.
    bool TargetHovered() const;
    // The arrows' bob, sin(3 x elapsed).
    float Bob() const;

    // Black at half the fade over the widest screen but the hole.
    void DrawDimming(Renderer* renderer, const FloatRect& hole) const;
    // The picture's current frame at the point (plus its own offset).
    static void DrawPicture(Renderer* renderer, Animation& picture, const FloatPoint& at,
                            float opacity);
};

} // namespace Game
