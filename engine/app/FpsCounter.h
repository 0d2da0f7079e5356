#pragma once

// Frame rate measured over runs of 101 frame intervals.
class FpsCounter {
public:
    // Counts the frame presented at `now` (milliseconds).
    void Tick(float now);
    // Frames per second of the last finished run; 0 before the first.
    float Rate() const { return m_rate; }

    bool showFps = false;

private:
    static constexpr int kFramesPerMeasure = 100;

    float m_lastTick = 0.0f;
    int m_frames = 0;
    float m_accumulated = 0.0f;
    float m_rate = 0.0f;
};
