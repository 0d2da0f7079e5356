/*
 * Averages the frame rate over runs of intervals: 101 intervals totalling 1616 ms give 62.5 frames
 * per second.
 */
#include "engine/app/FpsCounter.h"

void FpsCounter::Tick(float now)
{
    if (m_lastTick > 0.0f) {
        ++m_frames;
        m_accumulated += now - m_lastTick;
    }
    m_lastTick = now;
    if (m_frames > kFramesPerMeasure) {
        m_rate = static_cast<float>(m_frames) / m_accumulated * 1000.0f;
        m_frames = 0;
        m_accumulated = 0.0f;
    }
}
