#pragma once

#include "framework/core/String.h"

// One attribute of the engine's XML text parser.
struct XmlAttributePair {
    String name;
    String value;
};
