#include "metadata/MetadataReader.h"

#include "metadata/MetadataNames.h"

namespace MetadataNative {

void MetadataReader::OnNameRegistered(const String& name, int32_t id)
{
    const String lowered = name.ToLower();
    for (int slot = 0; slot < NameSlotCount; ++slot) {
        if (lowered == ElementNames[slot]) {
            nameIds[slot] = id;
        }
    }
}

} // namespace MetadataNative
