/*
 * Holds the key table of the shared curves and copies it into the global TweenCurve array. Row n
 * of the table becomes EaseCurves[n], so moving a row changes the curve that an index selects.
 */
#include "framework/render/EaseCurves.h"

#include <cstdint>
#include <initializer_list>

TweenCurve EaseCurves[kEaseCurveCount];

namespace {

struct EaseKey {
    float time;
    float value;
    // Used by the rows that give two numbers: {0.3f, 0} has mode -1, {1, 0, 4} has mode 4.
    int32_t mode = -1; // the curve's default mode (ease-out)
};

// One row per curve, keys as (time, value[, mode]) in time order.
constexpr std::initializer_list<EaseKey> kEaseKeys[kEaseCurveCount] = {
    {{0, -1}, {0.25f, 0.5f, 4}, {1, 0, 4}},
    {{0, 0}, {0.3f, 0}, {0.6f, 0.05f}, {0.9f, -0.025f}, {1, 0}},
    {{0, 0}, {0.3f, 1.25f, 4}, {0.7f, 0.9f}, {1, 1, 4}},
    {{0, 0}, {0.25f, 0.125f}, {0.5f, 0.75f}, {1, 1}},
    {{0, 0}, {1, 1}},
    {{0, 0}, {0.5f, 1}, {1, 0}},
    {{0, 0.5f}, {1, 1.25f}},
    {{0, 0}, {0.1f, 1}, {0.5f, 0.25f}, {0.65f, 0.4f}, {1, 0}},
    {{0, 0.25f}, {0.3f, 0.9f}, {0.6f, 1.5f}, {1, 1}},
    {{0, 0.05f}, {1, 0}},
    {{0, 1}, {0.075f, 1.05f}, {0.125f, 1}},
    {{0, 0}, {0.1f, 0.5f}, {0.2f, -0.5f}, {0.3f, 0.25f}, {0.4f, -0.25f}, {0.5f, 0}},
    {{0, 0}, {0.1f, 1}, {0.2f, -1}, {0.3f, 0.5f}, {0.4f, -0.5f}, {0.5f, 0}},
    {{0, 0}, {1, 1, 3}},
    {{0.5f, 1}, {1, 0.95f, 3}},
    {{0.75f, 1}, {1, 0, 4}},
    {{0, 1, 4}, {0.25f, 1.2f, 4}, {0.75f, 1}},
    {{0, 0.75f}, {0.5f, 1.025f}, {0.75f, 0.99f}, {1, 1}},
    {{0, 0}, {1, 1}},
    {{0, 0.2f}, {1, 0}},
    {{0, 0}, {1, 1}},
    {{0, 0.2f}, {1, 0}},
    {{0, 0.75f}, {1, 1}},
    {{0, -0.05f}, {1, 0}},
    {{0, 1.25f}, {1, 1}},
    {{0, 0.05f}, {1, 0}},
    {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}},
    {{0, 1}, {0.6f, 1}, {1, 0}},
    {{0, 0}, {0.75f, 1.1f}, {1, 1}},
    {{0, -0.1f}, {1, 0}},
    {{0, 0.5f}, {1, 1}},
    {{0, 1.1f}, {1, 1}},
    {{0, 0.25f}, {0.4f, 1.25f}, {0.7f, 0.9f}, {1, 1}},
    {{0, 0.25f}, {0.3f, 0.9f}, {0.6f, 1.25f}, {1, 1}},
};

} // namespace

void InitEaseCurves()
{
    for (int32_t curve = 0; curve < kEaseCurveCount; ++curve) {
        // Without the clear, a second call would append every key again behind the first set.
        EaseCurves[curve].Clear();
        for (const EaseKey& key : kEaseKeys[curve]) {
            // The table lists time before value, while TweenKey takes the value first; the key
            // {0.25f, 0.5f, 4} goes in as value 0.5, time 0.25, mode 4.
            EaseCurves[curve].AddKey(TweenKey{key.value, key.time, key.mode});
        }
    }
}
