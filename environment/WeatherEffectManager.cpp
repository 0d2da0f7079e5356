/*
 * Switches the level's weather by fading one effect at a time. Init queues the timetable; Update
 * then raises the current effect's strength until its end time or the next entry's begin time sets
 * stopping, lowers it to zero and lets StartNext replace it. StartForcedRain leaves the timetable
 * for good: the current effect fades out by the same strength, and a forced rain takes its place.
 */
#include "environment/WeatherEffectManager.h"

#include "engine/config/Log.h"
#include "engine/sound/Sound.h"
#include "environment/Rain.h"
#include "environment/SnowFall.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "metadata/wrappers/Level.h"

#include <algorithm>

namespace Game {

namespace {

float WeatherPlayTime()
{
    const Level* level = Level::Current();
    return level != nullptr ? level->elapsed : 0.0f;
}

const char* WeatherKindOf(const Handle& effect)
{
    // Whatever is not snow is logged as rain.
    return ObjectAs<SnowFall>(effect) != nullptr ? "snow" : "rain";
}

} // namespace

WeatherEffectManager::WeatherEffectManager()
{
    Init();
}

WeatherEffectManager::~WeatherEffectManager()
{
    queue.Clear();
    currentEffect.Release();
}

void WeatherEffectManager::Init()
{
    strength = 0.0f;
    stopping = false;
    queue.SetGrowBy(16);
    const Level* level = Level::Current();
    // Without a level or its metadata the queue stays empty, and the timetable has nothing to
    // start.
    if (auto* metadata = level != nullptr ? ObjectAs<Metadata::Level>(level->metadata) : nullptr) {
        HandleOf<Metadata::Weather> weather = metadata->GetWeather();
        for (int32_t i = 0; i < weather->record->WeatherEffectManager.Count(); ++i) {
            queue.Add(weather->GetWeatherEffectDesc(i));
        }
    }
    scheduled = true;
}

void WeatherEffectManager::Update(float dt)
{
    if (scheduled) {
        UpdateScheduled(dt);
    } else {
        UpdateForced(dt);
    }
}

void WeatherEffectManager::Fade(float change)
{
    // The clamp ends a fade at exactly 0, which the callers' comparisons with 0 rely on. There
    // must be a current effect, so both callers test for one first.
    strength = std::clamp(strength + change, 0.0f, 1.0f);
    ObjectAs<WeatherEffect>(currentEffect)->strength = strength;
}

void WeatherEffectManager::UpdateScheduled(float dt)
{
    if (!currentEffect.IsNull()) {
        Fade((stopping ? -dt : dt) / kScheduledFade);
    }
    if (!stopping) {
        // The step that decides to stop does nothing more.
        const float t = WeatherPlayTime();
        const auto* current = ObjectAs<WeatherEffect>(currentEffect);
        if (current != nullptr && current->description &&
            t > current->description->record->EndTime) {
            stopping = true;
        } else if (queue.Count() > 0 && t > queue.At(0)->record->BeginTime) {
            // The first entry takes this path too: with nothing playing strength is already 0, so
            // the next update starts it.
            stopping = true;
        }
        return;
    }
    if (strength == 0.0f) {
        StartNext();
    }
}

void WeatherEffectManager::UpdateForced(float dt)
{
    if (!currentEffect.IsNull()) {
        Fade((forcedFadeOut ? -dt : dt) / kForcedFade);
    }
    // The fade comes before this test. After a restart, the next update with a dt above 0 lifts
    // strength off zero first, so the new rain is kept and not replaced again.
    if (strength == 0.0f || currentEffect.IsNull()) {
        RestartForcedRain();
    }
}

void WeatherEffectManager::RemoveCurrent()
{
    if (currentEffect.IsNull()) {
        return;
    }
    // The log line needs the effect to tell its kind, and the level needs it for the removal, so
    // the handle is released last.
    LogRecord("weather remove %s at %.2f", WeatherKindOf(currentEffect), WeatherPlayTime());
    GameScreen::Remove(gGame->currentLevel, currentEffect);
    currentEffect.Release();
}

void WeatherEffectManager::AddCurrent(float power)
{
    GameScreen::Add(gGame->currentLevel, currentEffect);
    LogRecord("weather start %s %g at %.2f", WeatherKindOf(currentEffect),
              static_cast<double>(power), WeatherPlayTime());
}

// The effect replaced has faded to nothing: it leaves the level rather than
// keep its loop and particles running unseen.
void WeatherEffectManager::StartNext()
{
    RemoveCurrent();
    // With the timetable used up, stopping stays set and strength stays 0; later updates come back
    // here and find nothing to do.
    if (queue.Count() == 0) {
        return;
    }
    // The new effect begins unseen and rising. If stopping stayed set, it would be replaced on the
    // next update.
    strength = 0.0f;
    stopping = false;
    const HandleOf<Metadata::WeatherEffectDesc> next = queue.At(0);
    const MetadataNative::WeatherEffectDescFields& entry = *next->record;
    if (entry.Type == MetadataNative::WeatherEffectType::Snow) {
        currentEffect = NewSnowFall(next, entry.Power);
    } else {
        currentEffect = NewRain(next, entry.Power);
    }
    AddCurrent(entry.Power);
    // From here queue.At(0) is the following entry, whose begin time decides when this effect
    // stops.
    queue.RemoveAt(0);
}

void WeatherEffectManager::RestartForcedRain()
{
    RemoveCurrent();
    strength = 0.0f;
    // Cleared so that the new rain fades in and then holds at full strength.
    forcedFadeOut = false;
    currentEffect = NewForcedRain();
    AddCurrent(100.0f);
}

void WeatherEffectManager::StartForcedRain()
{
    // Strength is left alone, so the fade goes on from where it stands: from 0.6 it takes three
    // seconds.
    scheduled = false;
    forcedFadeOut = true;
}

void WeatherEffectManager::SetPaused(bool paused)
{
    // Only rain with a loop has something to pause; snow or no loop leaves the call without
    // effect.
    const auto* rain = ObjectAs<Rain>(currentEffect);
    if (rain == nullptr || !rain->rainLoop) {
        return;
    }
    EngineSound* loop = rain->rainLoop->sound;
    // The loop's own state is checked first, so repeating a call with the same value changes
    // nothing.
    if (paused && sndIsPlaying(loop)) {
        sndPause(loop);
    } else if (!paused && !sndIsPlaying(loop)) {
        sndPlay(loop, -1);
    }
}

} // namespace Game
