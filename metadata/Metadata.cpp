// STAND-IN until the level-metadata subsystem exists.
#include "metadata/Metadata.h"

#include "metadata/MetadataReader.h"

namespace MetadataNative {

Metadata::Metadata()
{
    objects.Parent = this;
    level.Parent = this;
}

void Metadata::Read(MetadataReader& reader)
{
    if (reader.nodeType == XmlBinReader::Start) {
        reader.Skip();
    }
}

namespace {

Metadata* g_root = nullptr;

} // namespace

void Metadata::Create()
{
    if (!g_root) {
        g_root = new Metadata();
    }
}

void Metadata::Destroy()
{
    delete g_root;
    g_root = nullptr;
}

Metadata* Metadata::Instance()
{
    return g_root;
}

} // namespace MetadataNative
