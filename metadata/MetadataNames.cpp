#include "metadata/MetadataNames.h"

namespace MetadataNative {

String ElementNames[6];
String LevelMetadataPath;

void InitElementNames()
{
    static const char* const kNames[6] = {"SimpleField", "Field",      "Name",
                                          "Value",       "SimpleList", "List"};
    for (int i = 0; i < 6; ++i) {
        ElementNames[i] = String(kNames[i]).ToLower();
    }
}

void ClearElementNames()
{
    for (String& name : ElementNames) {
        name = String();
    }
}

} // namespace MetadataNative
