#pragma once

#include "framework/core/Array.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"

#include <cstdint>

struct XmlBinTextAttribute {
    String name;
    WString value;
};

// The node that the XML text parser fills on each step.
struct XmlBinTextNode {
    enum Type : int32_t { None = 0, Start = 1, End = 2, Text = 3, Declaration = 4, Comment = 5 };

    int32_t type = None;
    // The element path when the step began, names joined by '/'.
    WString path;
    // An element's or declaration's name, or a text node's content.
    WString name;
    // What follows a declaration's name.
    WString declaration;
    // By name (a repeated name keeps its last value) and in document order.
    Map<String, WString> attributes;
    Array<XmlBinTextAttribute> attributeList;
    int32_t attributeCount = 0;

    void Reset(const WString& currentPath)
    {
        type = None;
        path = currentPath;
        name = WString();
        declaration = WString();
        attributes.Clear();
        attributeList.Clear();
        attributeCount = 0;
    }
};
