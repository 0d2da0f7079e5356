// STAND-IN until the tutorial items are built: the fields, Close, and a
// window with the tip's text next to the target (no check box, no skip
// button, no drawing of its own).
#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "gui/PopUpWindow.h"
#include "metadata/native/LevelSettings.h"
#include "objects/GameObject.h"

namespace Game {

// One step of the level's tutorial: a tip about a target, faded in by its
// owner's update, with a pop-up window that carries the tip's text.
class TutorialItem : public GameObject {
public:
    TutorialItem();

    void Init();

    virtual bool IsTargetReady();
    // Only while open: the window fades out and "dialogue_close" plays.
    virtual void Close();
    virtual void BuildWindow();
    // -1 makes the window, then places it at once; otherwise it glides.
    virtual void PlaceWindow(float dt);
    // Off the level screen and dropped.
    virtual void RemoveWindow();
    void OnCloseClicked(Handle button);

    // The tip and its localised text.
    void SetTip(const MetadataNative::TutorialTipFields& record);

    MetadataNative::TutorialTip tip;
    WString text;
    Handle target;
    // The laid-out text of the window.
    Handle layout;
    HandleOf<PopUpWindow> window;
    // The item wants to be on screen; cleared by Close.
    bool open = true;
    // "dialogue_open" has played.
    bool soundPlayed = false;
    float fade = 0.0f;
    float elapsed = 0.0f;
    // Called with the item once it is done.
    Delegate onDone;

protected:
    // The tip of a step drawn above the HUD and its dimming.
    void InitRaisedStep(const MetadataNative::TutorialTipFields& record);
    // A raised step that points at a part of the HUD.
    void InitHudStep(const MetadataNative::TutorialTipFields& record, Handle hudTarget);
};

} // namespace Game
