#include "engine/graphics/gResman.h"

#include "engine/graphics/gManagedResource.h"

#include <algorithm>
#include <list>

namespace {

std::list<gManagedResource*>& Resources()
{
    static std::list<gManagedResource*> resources;
    return resources;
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

void gResman::UnloadAllResources()
{
    for (gManagedResource* resource : Resources()) {
        resource->UnloadIfLoaded();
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
    gResman::UnloadAllResources();
}
