/*
 * Plays a loaded animation tree at the caller's time. The constructor loads and starts the tree
 * before asking for its duration. Draw settles the track, plays the sounds passed, then draws.
 */
#include "framework/anim/KeyframeAnimation.h"

#include "engine/app/App.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"

KeyframeAnimation::KeyframeAnimation(const String& path) : root(std::make_unique<N_Animation>(1))
{
    root->Load(path.Chars(), "");
    randomState = uint32_t(int64_t(appGetTime()));
    root->Start(randomState);
    duration = root->GetDuration();
}

float KeyframeAnimation::SelectPlayTrack(float time, int playTrack)
{
    if (playTrack == currentPlayTrack) {
        return time;
    }
    if (playTrack >= 0) {
        const int before = root->currentPlayTrack;
        const int count = int(root->playTracks.size());
        // A number past the last track selects none and time 0.
        root->currentPlayTrack = playTrack < count ? playTrack : -1;
        if (root->currentPlayTrack != before) {
            root->StopSounds(true);
        }
        time = root->currentPlayTrack >= 0 ? root->playTracks[size_t(playTrack)]->start : 0.0f;
        // Moved along with the time, so the jump does not play the sound keys in between.
        previousTime = time;
    }
    currentPlayTrack = playTrack;
    return time;
}

float KeyframeAnimation::Draw(Renderer& renderer, float time, FloatPoint position, int playTrack)
{
    // Sends out what is queued before the tree draws.
    renderer.Flush();
    time = SelectPlayTrack(time, playTrack);
    root->PlaySoundKeys(previousTime, time);
    root->Draw(time, position.x, position.y, float(renderer.tint.a) / 255.0f, 1.0f, 0.0f);
    previousTime = time;
    return time;
}
