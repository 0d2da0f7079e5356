#pragma once

// A point in virtual-screen points (or whatever space its owner works in).
struct FloatPoint {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const FloatPoint&) const = default;
};
