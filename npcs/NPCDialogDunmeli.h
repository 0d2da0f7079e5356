#pragma once

#include "framework/anim/KeyframeAnimation.h"
#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"
#include "gui/Button.h"
#include "gui/Dialog.h"

#include <cstdint>

namespace Game {

// The modal dialog in which a character speaks: one comics clip centred
// over the dimmed level, with "skip" and "next_animation". While it shows,
// the level is paused and the objects' looping sounds are held. At the
// clip's end, or on skip, it hides, tells its character the talk is over,
// calls the opener's on-closed callback and leaves once faded out.
class NPCDialogDunmeli : public Dialog {
public:
    // Empty: for dialogs that run their own set-up.
    NPCDialogDunmeli();
    // The character's current clip.
    explicit NPCDialogDunmeli(Handle character);
    // A named clip of "data\comics\", with no character.
    explicit NPCDialogDunmeli(const String& name);
    ~NPCDialogDunmeli() override;

    void InitForName(const String& name);
    void InitForNPC(Handle npc);
    // Where a named clip lies: in "data\comics\".
    static String ClipPath(const String& name);

    void Show() override;
    void Hide() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    // Breaks the cycle character -> dialog -> character.
    void Unlink() override;

    void OnSkip(Handle button);
    void OnNextAnimation(Handle button);

    EngineRef<KeyframeAnimation> comics;
    Handle character;
    String comicsName;
    int32_t playTrack = 0;
    float length = 0.0f;
    float time = 0.0f;
    bool finished = false;
    bool skipRequested = false;
    Delegate onClosed;

    static constexpr FloatPoint kSkipButtonAt{740.0f, 450.0f};
    static constexpr FloatPoint kNextButtonAt{590.0f, 450.0f};

protected:
    // The clip of "data\comics\" by name, from its start.
    void LoadComics(const String& name);
    // A dialog button with the text of the key at the point, among the children.
    HandleOf<Button> AddDialogButton(const FloatPoint& at, const char* caption, Delegate click);
    // "skip" and "next_animation" at their places.
    void AddStandardButtons();
    // The play track asked for, then the clip's time; the clip stands still
    // behind the pause menu.
    void AdvanceTime(float dt);
    // Removal once hidden and faded out, the children, the fade.
    void FinishFrame(float dt);
};

// A dialog for the named clip; its opener adds it to a screen and shows it.
Handle NewNPCDialogDunmeli(const String& name);

} // namespace Game
