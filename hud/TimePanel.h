// STAND-IN until the time panel is built: its fields with their start
// values, the times, the freeze, the level-end count, the pending time gain
// and the star count; it loads nothing and draws nothing.
#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

#include <array>
#include <cstdint>

namespace Game {

class PopUpWindow;
class TimePanelIce;
class TimeStarIcon;

// The level's time bar, which the goals panel owns. The mini-game's star
// penalty waits for the mini-game's skip flag.
class TimePanel : public GameObject {
public:
    TimePanel();

    void Init();
    // 3 in relax mode; else 3 below the first star time, 2 below the second,
    // else 1; of the count value while the level-end count runs, else of the
    // level's elapsed time.
    int32_t GetStars() const;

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
    Handle iceFillParticles;
    Handle iceParticles;
    Handle iceSparkleParticles;
    Handle iceBreakParticles;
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
    Handle greenParticles;
};

} // namespace Game
