/*
 * Fills and empties the shared table of lower-case names against which registered document names
 * are compared.
 */
#include "metadata/MetadataNames.h"

namespace MetadataNative {

String MetadataFieldKindNames[6];
String LevelMetadataPath;

void InitMetadataFieldKindNames()
{
    // The order must follow FieldKindIndex, because KindName uses those values as indexes.
    static const char* const kNames[6] = {"SimpleField", "Field",      "Name",
                                          "Value",       "SimpleList", "List"};
    for (int i = 0; i < 6; ++i) {
        MetadataFieldKindNames[i] = String(kNames[i]).ToLower();
    }
}

void ClearMetadataFieldKindNames()
{
    for (String& name : MetadataFieldKindNames) {
        name = String();
    }
}

} // namespace MetadataNative
