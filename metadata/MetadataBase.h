#pragma once

#include <cstdint>

class XmlBinWriter;

namespace MetadataNative {

class MetadataReader;

// The header of every settings record and list. Records are destroyed by
// their owners through their exact type, so the destructor is not virtual.
class MetadataBase {
public:
    MetadataBase(const MetadataBase&) = delete;
    MetadataBase& operator=(const MetadataBase&) = delete;

    // Writes the fields as children of the element open in the writer (the
    // record writes no element of its own). A list writes nothing itself:
    // its owner writes it.
    virtual void Write(XmlBinWriter& writer) {}
    // Reads the fields from the children of the element just read, through
    // that element's end. A list reads nothing itself: its owner reads it.
    virtual void Read(MetadataReader& reader) {}

    // On the root's Level: whether it holds a level's settings.
    bool Loaded = true;
    // The record or list that holds this one; none for the root.
    MetadataBase* Parent = nullptr;
    // Never changed by the readers; the wrapper caches rebuild when it moves.
    int32_t Revision = 1;

protected:
    MetadataBase() = default;
    ~MetadataBase() = default;
};

} // namespace MetadataNative
