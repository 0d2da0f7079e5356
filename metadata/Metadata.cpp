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

Metadata& Metadata::Instance()
{
    static Metadata root;
    return root;
}

} // namespace MetadataNative
