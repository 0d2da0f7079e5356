#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/GameObject.h"

namespace Game {

// Plays the level's weather timetable, one rain or snow at a time, fading
// each in and out; or, once the totem of rain asks, a full rain for the rest
// of the level.
class WeatherEffectManager : public GameObject {
public:
    // Fades of the timetable and of the forced rain, in seconds.
    static constexpr float kScheduledFade = 15.0f;
    static constexpr float kForcedFade = 5.0f;

    WeatherEffectManager();
    ~WeatherEffectManager() override;

    void Init();
    void Update(float dt) override;
    // Replaces the current effect by the first queued entry's, or by none.
    void StartNext();
    // Replaces the current effect by a new forced rain.
    void RestartForcedRain();
    // What falls fades out, then the forced rain fades in and stays.
    void StartForcedRain();
    // The pause menu or a conversation holds the rain loop while open.
    void SetPaused(bool paused);

    Handle currentEffect;
    // The timetable entries not yet started, in file order.
    Array<HandleOf<Metadata::WeatherEffectDesc>> queue;
    // Timetable mode: the current effect is fading out.
    bool stopping = false;
    float strength = 0.0f;
    // Set: the timetable runs; clear: the forced rain does.
    bool scheduled = true;
    // Forced rain: the current effect is fading out.
    bool forcedFadeOut = false;

private:
    void UpdateScheduled(float dt);
    void UpdateForced(float dt);
    // The strength moved by the fade and handed to the current effect.
    void Fade(float change);
    // The current effect taken off the level, when there is one.
    void RemoveCurrent();
    void AddCurrent(float power);
};

} // namespace Game
