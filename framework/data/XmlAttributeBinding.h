#pragma once

#include "framework/core/String.h"
#include "framework/data/CallbackList.h"
#include "framework/data/XmlBinAttribute.h"

#include <cstdint>

using XmlAttributeCallbacks = CallbackList<const XmlBinAttribute&>;

// An attribute that an XmlElementBinding reads: its callbacks get each
// attribute of that name on an element of the binding.
struct XmlAttributeBinding {
    XmlAttributeBinding() = default;
    XmlAttributeBinding(const String& bindingName, XmlAttributeCallbacks::Pair callback)
        : name(bindingName.ToLower())
    {
        callbacks.Add(callback);
    }

    String name;
    int32_t nameId = -1; // bound on first need, by name
    XmlAttributeCallbacks callbacks;
};
