#pragma once

#include "framework/data/XmlBinReader.h"

#include <array>
#include <cstdint>

namespace MetadataNative {

// Reads the metadata documents; learns the ids of the six names that the
// metadata elements and attributes use.
class MetadataReader : public XmlBinReader {
public:
    enum NameSlot { SimpleField, Field, Name, Value, SimpleList, List, NameSlotCount };

    void OnNameRegistered(const String& name, int32_t id) override;

    // -1 until the document announces the name.
    std::array<int32_t, NameSlotCount> nameIds{-1, -1, -1, -1, -1, -1};
};

} // namespace MetadataNative
