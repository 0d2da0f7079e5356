/*
 * Turns a score into interleaved audio samples. Render sizes one mix buffer, adds the voices to
 * it, runs the echo over the sum and last scales the whole to the score's peak, so voice levels
 * matter only relative to each other. A voice passes through oscillator or noise, then filter,
 * then envelope, with filter and noise state of its own. In a looping score, voice tails and
 * echoes wrap round to the start of the buffer.
 */
#include <algorithm>
#include <cmath>

#include "tools/content/Sound.h"

namespace content {

namespace {

constexpr double kTau = 2 * M_PI;

// Small deterministic noise source, so a rebuilt sound is byte for byte the same.
class Noise {
public:
    // Zero would stay zero through the shifts and exclusive-ors in Next, so seed 0 runs as 1.
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 1) {}
    double Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state / 2147483647.5 - 1;
    }

private:
    uint32_t m_state;
};

double Wave(const std::string& wave, double phase)
{
    double f = phase - std::floor(phase);
    if (wave == "triangle")
        return 4 * std::abs(f - 0.5) - 1;
    if (wave == "square")
        return f < 0.5 ? 0.7 : -0.7;
    if (wave == "saw")
        return 2 * f - 1;
    return std::sin(kTau * f);
}

// Attack, decay towards the sustain level, and a release after the note.
double Envelope(const VoiceShape& s, double t, double length)
{
    auto held = [&](double at) {
        if (at < s.attack)
            return at / s.attack;
        if (s.decay <= 0)
            return s.sustain;
        // With sustain 0.5 the level falls from 1 at the end of the attack to about 0.503 one
        // decay time later.
        return s.sustain + (1 - s.sustain) * std::exp(-5 * (at - s.attack) / s.decay);
    };
    if (t < length)
        return held(t);
    // The release starts from the level reached at the note's end, even in mid-attack, so the
    // level does not jump; halfway through, a quarter of it is left. The lower bound avoids
    // dividing by a release of 0.
    double r = (t - length) / std::max(s.release, 1e-4);
    return r >= 1 ? 0 : held(length) * (1 - r) * (1 - r);
}

// A one-pole filter pair, run twice for a gentler slope.
class Filter {
public:
    // A cutoff of 0 or less turns that half off: factor 1 makes the low stage copy its input,
    // factor 0 leaves nothing for the high stage to subtract.
    Filter(double lowpass, double highpass, int rate)
        : m_low(lowpass > 0 ? 1 - std::exp(-kTau * lowpass / rate) : 1),
          m_high(highpass > 0 ? 1 - std::exp(-kTau * highpass / rate) : 0)
    {
    }
    double Run(double x)
    {
        for (int stage = 0; stage < 2; ++stage) {
            m_lp[stage] += m_low * (x - m_lp[stage]);
            x = m_lp[stage];
            m_hp[stage] += m_high * (x - m_hp[stage]);
            x -= m_hp[stage];
        }
        return x;
    }

private:
    double m_low, m_high;
    double m_lp[2] = {0, 0}, m_hp[2] = {0, 0};
};

double Oscillator(const VoiceShape& s, double phase)
{
    double value = 0;
    for (size_t k = 0; k < s.partials.size(); ++k)
        value += s.partials[k] * Wave(s.wave, phase * double(k + 1));
    return value;
}

void AddVoice(const Voice& voice, int rate, int channels, std::vector<double>& mix, size_t frames,
              bool wrap)
{
    const VoiceShape& s = voice.shape;
    Noise noise(voice.seed);
    Filter filter(s.lowpass, s.highpass, rate);
    // The angle runs from 0 to a quarter turn, which keeps the summed power of both sides
    // constant: the centre gives 1 and 1, hard left about 1.414 and 0. Mono ignores the pan.
    double angle = (std::clamp(s.pan, -1.0, 1.0) + 1) * M_PI / 4;
    double gains[2] = {channels == 1 ? 1 : std::cos(angle) * M_SQRT2, std::sin(angle) * M_SQRT2};
    double detune = std::pow(2.0, s.detune / 1200),
           bendTime = s.bendTime > 0 ? s.bendTime : voice.length;
    double phase = 0, phase2 = 0;
    size_t first = size_t(std::llround(voice.start * rate));
    size_t count = size_t((voice.length + s.release) * rate) + 1;
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / rate;
        double freq = s.freq * std::pow(s.bend, std::min(t, bendTime) / bendTime) *
                      (1 + s.depth * std::sin(kTau * s.vibrato * t));
        // Phase is summed step by step because bend and vibrato move the frequency; frequency
        // times time would make the wave jump.
        phase += freq / rate;
        phase2 += freq * detune / rate;
        double x = s.wave == "noise" ? noise.Next()
                   : s.detune != 0   ? (Oscillator(s, phase) + Oscillator(s, phase2)) / 2
                                     : Oscillator(s, phase);
        double v = filter.Run(x) * s.amp * Envelope(s, t, voice.length);
        size_t at = first + i;
        if (at >= frames && !wrap)
            break;
        for (int ch = 0; ch < channels; ++ch)
            mix[(at % frames) * channels + ch] += v * gains[ch];
    }
}

// Feedback echo: the first repeat at `mix`, each further one `feedback`
// times the one before. A loop runs it twice round, so the tail of its end is
// heard at its start and the loop joins without a seam.
void Echo(const Score& score, std::vector<double>& mix)
{
    // The delay is cut to whole frames before the channel factor, so a repeat stays in its own
    // channel.
    size_t n = mix.size(), delay = size_t(score.echoDelay * score.rate) * score.channels;
    if (delay == 0 || delay >= n)
        return;
    std::vector<double> echo(n, 0);
    for (int round = 0; round < (score.loop ? 2 : 1); ++round)
        for (size_t i = 0; i < n; ++i) {
            if (i < delay && !score.loop)
                continue;
            size_t from = (i + n - delay) % n;
            echo[i] = mix[from] + score.echoFeedback * echo[from];
        }
    // Added only now, because the rounds above must read the mix without its echo.
    for (size_t i = 0; i < n; ++i)
        mix[i] += score.echoMix * echo[i];
}

size_t FrameCount(const Score& score)
{
    if (score.length > 0)
        return size_t(score.length * score.rate);
    double end = 0;
    for (const Voice& v : score.voices)
        end = std::max(end, v.start + v.length + v.shape.release);
    return size_t(end * score.rate) + 1;
}

} // namespace

Audio Render(const Score& score)
{
    size_t frames = FrameCount(score);
    std::vector<double> mix(frames * score.channels, 0);
    for (const Voice& voice : score.voices)
        AddVoice(voice, score.rate, score.channels, mix, frames, score.loop);
    Echo(score, mix);
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    // A mix peaking at 2.5 with a wanted peak of 0.9 is scaled by 0.36; a silent one stays silent.
    double gain = peak > 0 ? score.peak / peak : 0;
    Audio audio{score.rate, score.channels, {}};
    audio.samples.reserve(mix.size());
    for (double v : mix)
        audio.samples.push_back(float(v * gain));
    return audio;
}

} // namespace content
