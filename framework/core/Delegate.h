#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/ObjectTable.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

// A callback value: an owner in the object table (not counted) and one of its
// methods taking a Handle by value. Copied as bytes, no effect on the table.
class Delegate {
public:
    Delegate() = default;

    // The owner's entry serial is taken now, so a later Invoke can tell the
    // owner from an object that took over its entry after it died.
    template <class C, class R>
    Delegate(int32_t ownerIndex, R (C::*method)(Handle))
        : owner(ownerIndex), m_ownerSerial(SerialOf(ownerIndex)), m_call(&Call<C, R>)
    {
        static_assert(std::is_base_of_v<__BaseClass__, C>, "delegate owners are pooled objects");
        static_assert(sizeof(method) <= sizeof(m_method), "method pointer does not fit");
        std::memcpy(m_method, &method, sizeof(method));
    }

    bool IsEmpty() const { return owner <= 0; }

    // Calls the method with a counted copy of argument (the method releases
    // it). Does nothing, returning 0, when the delegate is empty or its owner is
    // no longer alive.
    int32_t Invoke(const Handle& argument) const;

    int32_t owner = 0;

private:
    using Caller = int32_t (*)(__BaseClass__* object, const unsigned char* method, Handle argument);

    static uint32_t SerialOf(int32_t owner);

    template <class C, class R>
    static int32_t Call(__BaseClass__* object, const unsigned char* stored, Handle argument)
    {
        R (C::*method)(Handle);
        std::memcpy(&method, stored, sizeof(method));
        C* target = static_cast<C*>(object);
        if constexpr (std::is_void_v<R>) {
            (target->*method)(std::move(argument));
            return 0;
        } else {
            return static_cast<int32_t>((target->*method)(std::move(argument)));
        }
    }

    uint32_t m_ownerSerial = 0;
    Caller m_call = nullptr;
    alignas(void*) unsigned char m_method[2 * sizeof(void*)] = {};
};
