#pragma once

#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"

// STAND-IN until the navigation subsystem exists: the record the navigation
// map cache holds. It only remembers what it was made from; the real record
// builds the walk grid from the ".map" file.
class PathMap : public ResourceRecord {
public:
    PathMap(const String& mapPath, float levelWidth, float levelHeight)
        : path(mapPath), width(levelWidth), height(levelHeight)
    {
    }

    String path;
    float width;
    float height;
};
