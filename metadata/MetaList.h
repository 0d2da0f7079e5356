#pragma once

#include "framework/core/Array.h"
#include "framework/data/IntPoint.h"
#include "metadata/MetadataBase.h"

#include <memory>

namespace Game {
using IntPoint = ::IntPoint;
} // namespace Game

namespace MetadataNative {

// A list of settings items that owns them; items keep document order.
template <class T> class MetaList : public MetadataBase, public List<T> {
public:
    MetaList() = default;
    ~MetaList() { Clear(); }

    // Deletes every item and frees the storage; the header stays as it is.
    void Clear()
    {
        for (T* item : *this) {
            delete item;
        }
        List<T>::Clear();
    }

    T& Append(std::unique_ptr<T> item)
    {
        T* added = item.get();
        List<T>::Add(added);
        item.release();
        return *added;
    }
};

// The item of a point list: a plain value.
template <class T> struct MetaSimpleListItem {
    T value{};
};

using PointList = MetaList<MetaSimpleListItem<::Game::IntPoint>>;

} // namespace MetadataNative
