#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/Script.h"

namespace content {

// How one voice sounds: oscillator, pitch, envelope, filters and placement.
// Envelope times are seconds.
struct VoiceShape {
    std::string wave = "sine";       // sine, triangle, square, saw or noise
    std::vector<double> partials{1}; // harmonic amplitudes
    double freq = 440, bend = 1, bendTime = 0, vibrato = 0, depth = 0, detune = 0;
    double amp = 0.5, attack = 0.005, decay = 0, sustain = 1, release = 0.05;
    double lowpass = 0, highpass = 0, pan = 0, gate = 1;
};

struct Voice {
    double start = 0, length = 0; // seconds
    VoiceShape shape;
    uint32_t seed = 1;
};

// A whole sound as read from its source: format, voices and the mix settings.
struct Score {
    int rate = 22050, channels = 1;
    double length = 0; // seconds; 0 = until the last voice has faded
    bool loop = false; // sounds past the end wrap round to the start
    double peak = 0.9;
    double echoDelay = 0, echoFeedback = 0, echoMix = 0;
    double quality = 0.4; // Ogg Vorbis quality
    std::vector<Voice> voices;
};

// Reads a sound source:
//   format RATE CHANNELS | tempo BPM | length T | loop | peak P | quality Q
//   echo delay=T feedback=F mix=M
//   instrument NAME options...           (defaults for tone, noise and notes)
//   tone AT DURATION options...          noise AT DURATION options...
//   notes INSTRUMENT AT C4 E4:1/2 C4+E4+G4:2 -:1 x ... [times=N]
// With a tempo, score times and lengths are in beats, else in seconds.
Score ReadScore(const std::string& path, const Variables& variables);

// Interleaved samples in -1..1.
struct Audio {
    int rate = 0, channels = 0;
    std::vector<float> samples;
};

Audio Render(const Score& score);

void WriteWav(const Audio& audio, const std::string& path);
void WriteOgg(const Audio& audio, double quality, const std::string& path);

} // namespace content
