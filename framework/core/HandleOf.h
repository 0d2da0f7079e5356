#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/PooledCast.h"

#include <type_traits>

// A handle that knows its entry holds a T (a pooled object, derived from
// __BaseClass__). C++ cannot give a class and a class template the same name,
// so the typed handle is spelled HandleOf<T>; it converts to Handle freely.
template <class T> class HandleOf : public Handle {
public:
    HandleOf() = default;
    HandleOf(int32_t index, bool addRef) : Handle(index, addRef) {}
    // Trusts the caller that the object is a T; HandleCast checks.
    explicit HandleOf(const Handle& other) : Handle(other) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    HandleOf(const HandleOf<U>& other) : Handle(other)
    {
    }

    T* Get() const
    {
        static_assert(std::is_base_of_v<__BaseClass__, T>, "HandleOf<T> is for pooled objects");
        return static_cast<T*>(static_cast<__BaseClass__*>(Handle::Get()));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
};

// A new counted handle when the object is a T (or derives from it), else null.
template <class T> HandleOf<T> HandleCast(const Handle& handle)
{
    auto* object = static_cast<__BaseClass__*>(handle.Get());
    if (PooledCast<T>(object) != nullptr) {
        return HandleOf<T>(handle.Index(), true);
    }
    return HandleOf<T>();
}
