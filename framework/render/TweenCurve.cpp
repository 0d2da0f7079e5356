/*
 * Evaluates a curve of keys: AddKey keeps them in time order, FindSegment relies on that order to
 * pick the two keys around a time, and Evaluate eases between their values with the functions of
 * Tween.
 */
#include "framework/render/TweenCurve.h"

#include "framework/core/ProgramError.h"
#include "framework/render/Tween.h"

#include <utility>

void TweenCurve::AddKey(const TweenKey& key)
{
    m_keys.Add(key);
    SortKeys(0, m_keys.Count() - 1);
}

void TweenCurve::Clear()
{
    m_keys.Clear();
}

// Quicksort on the middle key, recursing on the left part and looping on the
// right, so keys with equal times keep the order this scheme gives them.
void TweenCurve::SortKeys(int32_t lo, int32_t hi)
{
    while (lo < hi) {
        const float pivot = m_keys.ElementAt(lo + (hi - lo) / 2).time;
        int32_t i = lo;
        int32_t j = hi;
        while (i <= j) {
            while (m_keys.ElementAt(i).time < pivot) {
                ++i;
            }
            while (m_keys.ElementAt(j).time > pivot) {
                --j;
            }
            // Equal times are swapped too, so both indices move on and the loop ends.
            if (i <= j) {
                std::swap(m_keys.ElementAt(i), m_keys.ElementAt(j));
                ++i;
                --j;
            }
        }
        if (lo < j) {
            SortKeys(lo, j);
        }
        lo = i;
    }
}

TweenSegment TweenCurve::FindSegment(float t) const
{
    if (m_keys.Count() == 0) {
        throw ProgramError("tween curve without keys");
    }
    TweenSegment segment;
    // The last key is preset as both ends and stands when no later key is found below.
    segment.keyA = segment.keyB = m_keys.ElementAt(m_keys.Count() - 1);
    if (t <= m_keys.ElementAt(0).time) {
        segment.keyA = segment.keyB = m_keys.ElementAt(0);
    } else {
        for (int32_t i = 1; i < m_keys.Count(); ++i) {
            // Strictly later: with keys at 0, 2 and 5, t = 2 takes the stretch from 2 to 5 at
            // fraction 0.
            if (m_keys.ElementAt(i).time > t) {
                segment.keyA = m_keys.ElementAt(i - 1);
                segment.keyB = m_keys.ElementAt(i);
                break;
            }
        }
    }
    const float span = segment.keyB.time - segment.keyA.time;
    // The zero span of a held end must not be divided by. Keys at 1 and 3 give t = 1.5 the
    // fraction 0.25.
    segment.fraction = span == 0.0f ? 0.0f : (t - segment.keyA.time) / span;
    segment.mode = segment.keyB.mode < 0 ? defaultMode : segment.keyB.mode;
    return segment;
}

float TweenCurve::Evaluate(float t) const
{
    const TweenSegment s = FindSegment(t);
    const float a = s.keyA.value;
    const float b = s.keyB.value;
    switch (s.mode) {
    case Tween::EaseOutMode:
        return Tween::EaseOut(a, b, s.fraction);
    case Tween::EaseInMode:
        // Swapped ends and a reversed fraction turn ease-out into ease-in, so the slow part lies
        // at a.
        return Tween::EaseOut(b, a, 1.0f - s.fraction);
    case Tween::EaseInOutMode:
        return Tween::EaseInOut(a, b, s.fraction);
    default:
        return a + (b - a) * s.fraction;
    }
}
