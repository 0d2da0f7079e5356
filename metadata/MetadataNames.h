#pragma once

#include "framework/core/String.h"

namespace MetadataNative {

// The element and attribute names of every metadata document, in lower case:
// "simplefield", "field", "name", "value", "simplelist" and "list", in that
// order. Built with the global tables, after the object table.
extern String MetadataFieldKindNames[6];
void InitMetadataFieldKindNames();
void ClearMetadataFieldKindNames();

// Indexes into MetadataFieldKindNames.
enum FieldKindIndex { SimpleFieldKind, FieldKind, NameKind, ValueKind, SimpleListKind, ListKind };

inline const String& KindName(FieldKindIndex kind)
{
    return MetadataFieldKindNames[kind];
}

// The current level's metadata file; empty until a level loads.
extern String LevelMetadataPath;

} // namespace MetadataNative
