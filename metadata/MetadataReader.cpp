/*
 * Stores the id of a registered name in the member that belongs to it.
 */
#include "metadata/MetadataReader.h"

#include "metadata/MetadataNames.h"

namespace MetadataNative {

void MetadataReader::OnName(const String& name, int32_t id)
{
    // Table entries are empty after clearing, and an empty name would match them.
    if (name.IsEmpty()) {
        return;
    }
    // Same order as the name table.
    int32_t* const ids[] = {&SimpleFieldId, &FieldId, &NameId, &ValueId, &SimpleListId, &ListId};
    for (int kind = 0; kind < 6; ++kind) {
        if (name == MetadataFieldKindNames[kind]) {
            *ids[kind] = id;
        }
    }
}

} // namespace MetadataNative
