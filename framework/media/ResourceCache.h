#pragma once

#include "framework/core/Map.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/media/Resources.h"

// The shared records of one kind of media, by cache key.
template <class T> using ResourceCache = Map<String, EngineRef<T>>;

template <class T> EngineRef<T> FindCached(const ResourceCache<T>& cache, const String& key)
{
    EngineRef<T> found;
    cache.Find(key, found);
    return found;
}

// The record of the name, made from the name as the caller spelled it on
// the first request.
template <class T, class Make>
EngineRef<T> GetCached(ResourceCache<T>& cache, const String& name, Make make)
{
    const String key = Resources::Key(name);
    EngineRef<T> record = FindCached(cache, key);
    if (record.IsNull()) {
        record = EngineRef<T>(make(name));
        cache.Insert(key, record);
    }
    return record;
}
