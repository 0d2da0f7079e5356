#pragma once

#include <cstddef>

class gManagedResource;

// The list of managed resources, in the order they were added, unloaded
// before a device reset and restored after it. At exit what is left is
// unloaded (DeleteAllResources(false)).
class gResman {
public:
    // Takes one reference.
    static void Add(gManagedResource* resource);
    // Releases the reference of the first entry holding the resource; at zero
    // the resource's Destroy runs and the entry goes.
    static void Release(gManagedResource* resource);
    // EnsureLoaded on each, in list order.
    static void RestoreAll();
    // UnloadIfLoaded on each; verbose names each on the debugger output.
    static void UnloadAllResources(bool verbose = false);
    // UnloadIfLoaded on each, then the list is emptied; with deleteObjects
    // each resource is deleted too.
    static void DeleteAllResources(bool deleteObjects);
    static size_t Count();
};

// What the device reset calls.
void grRestoreResources();
void grUnloadResources();
