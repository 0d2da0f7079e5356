#pragma once

#include <cstddef>

class gManagedResource;

// The list of managed resources, in the order they were added, unloaded
// before a device reset and restored after it. The texture part completes it
// (deleting every resource at exit, the diagnostic texts).
class gResman {
public:
    // Takes one reference.
    static void Add(gManagedResource* resource);
    // Releases the reference of the first entry holding the resource; at zero
    // the resource's Destroy runs and the entry goes.
    static void Release(gManagedResource* resource);
    // EnsureLoaded on each, in list order.
    static void RestoreAll();
    // UnloadIfLoaded on each.
    static void UnloadAllResources();
    static size_t Count();
};

// What the device reset calls.
void grRestoreResources();
void grUnloadResources();
