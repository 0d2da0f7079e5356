#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/ObjectTable.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Game {

// An owner in the object table (not counted) and one of its methods taking a
// key code and flags: how text boxes and list views pass every key they get
// on to their dialog.
class KeyDelegate {
public:
    KeyDelegate() = default;

    template <class C>
    KeyDelegate(int32_t ownerIndex, void (C::*method)(int32_t, int32_t))
        : owner(ownerIndex), m_serial(SerialOf(ownerIndex)), m_call(&Call<C>)
    {
        static_assert(std::is_base_of_v<__BaseClass__, C>, "key delegate owners are pooled");
        static_assert(sizeof(method) <= sizeof(m_method), "method pointer does not fit");
        std::memcpy(m_method, &method, sizeof(method));
    }

    bool IsEmpty() const { return owner <= 0; }
    // Nothing when empty or when the owner has died since.
    void Invoke(int32_t key, int32_t flags) const;

    int32_t owner = 0;

private:
    using Caller = void (*)(__BaseClass__* object, const unsigned char* method, int32_t key,
                            int32_t flags);

    static uint32_t SerialOf(int32_t owner);

    template <class C>
    static void Call(__BaseClass__* object, const unsigned char* stored, int32_t key, int32_t flags)
    {
        void (C::*method)(int32_t, int32_t);
        std::memcpy(&method, stored, sizeof(method));
        (static_cast<C*>(object)->*method)(key, flags);
    }

    uint32_t m_serial = 0;
    Caller m_call = nullptr;
    alignas(void*) unsigned char m_method[2 * sizeof(void*)] = {};
};

} // namespace Game
