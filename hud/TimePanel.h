#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FloatRect.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <array>
#include <cstdint>

namespace Game {

class ParticlesObject;
class PopUpWindow;
class TimePanelIce;
class TimeStarIcon;
class Level;

// The level's time bar, which the goals panel owns: the remaining time as a
// shrinking band with a star marker at each star time, the warnings, the
// freeze bonus's ice, time given back, the mode pop-up and, at the level end,
// the count that hands the remaining stars to the result window. In relax
// mode it shows nothing but still hands three stars over. The mini-game's
// star penalty waits for the mini-game's skip flag.
class TimePanel : public GameObject {
public:
    TimePanel();

    void Init();
    // 3 in relax mode; else 3 below the first star time, 2 below the second,
    // else 1; of the count value while the level-end count runs, else of the
    // level's elapsed time, judged on its shown seconds; one less, not below
    // 1, once the mini-game was skipped.
    int32_t GetStars() const;
    // "hh:mm:ss" of the whole seconds.
    static WString FormatTime(float seconds);
    // The seconds the player is shown for a clock value: the second it is
    // in, so that a clock just past a star time never shows that time. A
    // star is kept while they are within its time, which for whole-second
    // times is exactly while the clock is below it.
    static float ShownSeconds(float clock);

    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> panelImage;
    HandleOf<Animation> bandImage;
    HandleOf<Animation> frozenBandImage;
    HandleOf<PopUpWindow> modeTip;
    // First star time, second star time, time limit.
    std::array<HandleOf<TimeStarIcon>, 3> starMarkers;
    // Seconds.
    float starTime1 = 0.0f;
    float starTime2 = 0.0f;
    float timeLimit = 0.0f;
    // The level-end count runs: set by the level completed dialog when it
    // lands, with the clock value it sweeps from and the time left.
    bool counting = false;
    float countValue = -1.0f;
    float countSpan = 0.0f;
    int32_t starsHanded = 0;
    ResourceRef<SoundInstance> freezeSoundInstance;
    ResourceRef<SoundSample> freezeSound;
    ResourceRef<SoundSample> iceBreakSound;
    // The freeze-time bonus runs.
    bool frozen = false;
    HandleOf<ParticlesObject> iceFillParticles;
    HandleOf<ParticlesObject> iceParticles;
    HandleOf<ParticlesObject> iceSparkleParticles;
    HandleOf<ParticlesObject> iceBreakParticles;
    // -1 idle, 0 a break pending.
    float iceBreakTimer = -1.0f;
    HandleOf<TimePanelIce> iceOverlay;
    float freezeProgress = 0.0f;
    int32_t warningsPlayed = 0;
    // Where the time gain's marker runs on the band, from its left edge.
    float gainMarker = 0.0f;
    float gainHold = 0.0f;
    // 99999 while idle.
    float gainAlpha = 0.0f;
    // Seconds still to give back to the level clock; -1 for none.
    float pendingGain = -1.0f;
    float gainStart = 999999.0f;
    HandleOf<Animation> greenBandImage;
    HandleOf<ParticlesObject> greenParticles;

private:
    int32_t TimeStars() const;
    static bool MiniGameSkipped();
    void LoadTimes();
    void LoadParticles();
    // The band's placement rectangle.
    FloatRect Band() const;
    // The share of the band still filled at clock value v, 0..1.
    float FillAt(float v) const;
    float ClockValue() const;

    void PlaceMarkers();
    void PlayWarning();
    void FollowStars();
    void CountToEnd(float dt);
    void HandOver(TimeStarIcon& marker);
    void SendStar(Handle marker);
    void UpdateIce(float dt);
    void BreakIce(float dt);
    void UpdateGain(float dt);
    // The pop-up while the pointer rests on the panel; gone once faded out.
    void FollowPointer(float dt);
    // dt -1 makes the pop-up and places everything at once.
    void UpdateModeTip(float dt);
    void ShowModeTip();
    // Row 1 or 2: the time to its star, or hidden once the star time passed.
    void RefreshTimeRow(int32_t row, float remaining);

    void DrawBand(Renderer* renderer) const;
    void DrawGain(Renderer* renderer) const;
    void DrawParticles(Renderer* renderer) const;

    // The markers, overlay and particles in the order they join the screen.
    std::array<Handle, 9> ScreenParts() const;
};

} // namespace Game
