#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class AnimatedInfoIcon;
class Animation;

// A talking character of a level: a figure that fades in and out, a quest
// icon over it while it has something to say, and a talk that settlers (or
// druids) are sent to as a paid job. When the first of them ends its step the
// character's comics dialog opens; hiding it again runs FinishTalk, where the
// subclass decides what the talk changed.
class NPC : public MapObject {
public:
    NPC();
    // The clips, the icon, the figure and the name go before the map object.
    ~NPC() override;

    // The quest icon and the defaults.
    void Init();
    // The clip list anew from the dialogue name and the speech number: at
    // most the one clip whose file title matches exactly.
    void LoadSpeechClip();

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Judged on what the talker is now: the screen and the quest icon pass
    // the click on by the flags of his last update, and a talk that ended
    // since may have turned him away.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    // The talk: paid, queued, and reported by the first unit's step only.
    void DoAction() override;

    // Once after the level has made all its objects: the objects the talk
    // will release go into their locked state.
    virtual void LockObjects() {}
    virtual void OnTalkStarted() {}
    // The first unit's talk step has ended: the dialog opens.
    virtual void Talk();
    // A dialog for the current clip, when there is one.
    virtual void OpenDialog();
    // The dialog has been hidden.
    virtual void FinishTalk() {}

    String dialogueName;
    HandleOf<Animation> figure;
    HandleOf<AnimatedInfoIcon> questIcon;
    Array<WString> speechClips;
    bool questWanted = false;
    bool figureShown = true;
    float figureAlpha = 1.0f;
    int32_t speechNumber = 0;

    // One frame of a figure's own animation (also the figures of the other
    // characters of the map).
    static void AdvanceFigure(Animation& animation, float dt);

protected:
    // The shared set-up of the talking characters: names, row, clip.
    void SetUpTalker(const char* name);

private:
    void OnTalkStepStarted(Handle step);
    void OnTalkStepDone(Handle step);
    void UpdateQuestIcon(float dt);
    FloatPoint IconAnchor() const;
};

// The file title of a path: after the last separator of either kind, up to
// the following dot.
String FileTitle(const String& path);

} // namespace Game
