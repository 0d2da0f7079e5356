#pragma once

#include "framework/data/XmlBinReader.h"

#include <cstdint>

namespace MetadataNative {

// The reader of the metadata documents: learns the ids of the six element and
// attribute names as the document registers its names.
class MetadataReader : public XmlBinReader {
public:
    void OnNameRegistered(const String& name, int32_t id) override { OnName(name, id); }
    // A name equal to one of the six stores its id; others are ignored.
    void OnName(const String& name, int32_t id);

    // -1 until the document names them.
    int32_t SimpleFieldId = -1;
    int32_t FieldId = -1;
    int32_t NameId = -1;
    int32_t ValueId = -1;
    int32_t SimpleListId = -1;
    int32_t ListId = -1;
};

} // namespace MetadataNative
