/*
 * Keeps one list of resources, created on first use, that the static methods reach through
 * Resources(). Add ties a reference to an entry; Release gives the reference back and drops the
 * entry only with the last one. A device reset calls grUnloadResources and later
 * grRestoreResources, which walk the list without changing it.
 */
#include "engine/graphics/gResman.h"

#include "engine/config/Log.h"
#include "engine/graphics/TextureMap.h"
#include "engine/graphics/gManagedResource.h"

#include <algorithm>
#include <list>

namespace {

struct ResourceList {
    // This body runs before the member is destroyed, so DeleteAllResources can still swap the list
    // out.
    ~ResourceList() { gResman::DeleteAllResources(false); }
    std::list<gManagedResource*> resources;
};

std::list<gManagedResource*>& Resources()
{
    // Unloading at exit releases textures: the texture map must outlive the
    // list, so it is made first.
    TextureMap::EnsureCreated();
    static ResourceList list;
    return list.resources;
}

} // namespace

void gResman::Add(gManagedResource* resource)
{
    resource->AddRef();
    Resources().push_back(resource);
}

void gResman::Release(gManagedResource* resource)
{
    auto& resources = Resources();
    auto entry = std::find(resources.begin(), resources.end(), resource);
    if (entry == resources.end()) {
        return;
    }
    // Unlisted first: Destroy may delete the resource.
    if (resource->GetRefCount() == 1) {
        resources.erase(entry);
    }
    resource->Release();
}

void gResman::RestoreAll()
{
    for (gManagedResource* resource : Resources()) {
        resource->EnsureLoaded();
    }
}

void gResman::UnloadAllResources(bool verbose)
{
    // The loop stands on the current entry, so UnloadIfLoaded must not remove it from the list.
    for (gManagedResource* resource : Resources()) {
        if (verbose) {
            DebugPrint("gResman::UnloadAllResources resource left: %s",
                       resource->ToString().c_str());
        }
        resource->UnloadIfLoaded();
    }
}

void gResman::DeleteAllResources(bool deleteObjects)
{
    std::list<gManagedResource*> resources;
    // The shared list is emptied before anything is unloaded or deleted: a Release made meanwhile
    // finds no entry and returns, and this loop's list stays unchanged.
    resources.swap(Resources());
    for (gManagedResource* resource : resources) {
        resource->UnloadIfLoaded();
        if (deleteObjects) {
            delete resource;
        }
    }
}

size_t gResman::Count()
{
    return Resources().size();
}

void grRestoreResources()
{
    gResman::RestoreAll();
}

void grUnloadResources()
{
    gResman::UnloadAllResources(false);
}
