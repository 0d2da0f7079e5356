/*
 * Test objects that leave evidence in static fields: the index seen while constructing, and how
 * often a Probe was destroyed.
 */
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"

#include <stdexcept>

// A pooled object that records its construction and destruction.
struct Probe : __BaseClass__ {
    // Nothing here resets it, so a test zeroes it or compares differences.
    static inline int destroyed = 0;
    static inline int seenOwnIndex = -1;

    Probe() { seenOwnIndex = ownIndex; }
    explicit Probe(Handle child) : child(std::move(child)) { seenOwnIndex = ownIndex; }
    ~Probe() override { ++destroyed; }

    Handle child;
};

struct DerivedProbe : Probe {};

struct ThrowingProbe : __BaseClass__ {
    ThrowingProbe() { throw std::runtime_error("constructor failed"); }
};
