/*
 * Builds a folder tree from an index XML and picks a folder's files by extension. Read loads the
 * document and starts ReadChildren on the root; ReadChildren and AddDirectory then call each
 * other, one level of recursion per nested folder. All levels pull nodes from one reader: an inner
 * call consumes its folder's end element, and the outer loop goes on from the next node.
 */
#include "framework/data/DirectoryInfo.h"

#include "engine/config/Log.h"
#include "framework/core/ProgramError.h"
#include "framework/core/WString.h"

const DirectoryInfo& DirectoryInfo::Instance()
{
    static const DirectoryInfo root = Read("data\\directories.xml");
    return root;
}

DirectoryInfo DirectoryInfo::Read(const String& path)
{
    DirectoryInfo root;
    DirectoryDataReader reader;
    reader.Load(path, false);
    try {
        root.ReadChildren(reader, String());
    } catch (const ProgramError& error) {
        LogPrintf("Directory index %s is damaged (%s); the folders read before are kept",
                  path.Chars(), error.what());
    }
    reader.FreeBuffer();
    reader.Close();
    return root;
}

void DirectoryInfo::ReadChildren(DirectoryDataReader& reader, const String& prefix, int32_t depth)
{
    while (reader.Read()) {
        const bool start = reader.nodeType == XmlBinReader::Start;
        if (start && reader.nameId == reader.directoryId) {
            AddDirectory(reader, prefix, depth + 1);
        } else if (start && reader.nameId == reader.fileId) {
            AddFiles(reader);
        } else if (reader.nodeType == XmlBinReader::End && reader.nameId == reader.directoryId) {
            return;
        }
    }
}

// The folder takes the element's first "name"; without one the element
// makes no folder.
void DirectoryInfo::AddDirectory(DirectoryDataReader& reader, const String& prefix, int32_t depth)
{
    // Folders directly under the root have depth 1, so 256 nested folders pass and the 257th
    // throws. This bounds the recursion.
    if (depth > kMaxDepth) {
        throw ProgramError("folders nest too deep");
    }
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (attribute.nameId == reader.nameAttributeId) {
            // Added before its content is read, so a later error leaves the folder in the tree.
            // The reference stays usable during the recursion, which grows child.children and not
            // this array.
            DirectoryInfo& child = children.Add(DirectoryInfo());
            child.path = prefix + WStringToString(attribute.GetString());
            child.ReadChildren(reader, child.path + String("\\"), depth);
            return;
        }
    }
}

void DirectoryInfo::AddFiles(DirectoryDataReader& reader)
{
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (attribute.nameId == reader.nameAttributeId) {
            files.Add(WStringToString(attribute.GetString()));
        }
    }
}

void DirectoryInfo::CollectFiles(const String& extension, Array<String>& out) const
{
    for (const String& file : files) {
        const int32_t dot = file.LastIndexOf('.');
        if (dot >= 0 && file.SubstringFrom(dot) == extension) {
            out.Add(file);
        }
    }
}

// Keeps the ids of the three names so that the loops compare integers, not strings; an id stays -1
// until its name is registered.
void DirectoryInfo::DirectoryDataReader::OnNameRegistered(const String& name, int32_t id)
{
    if (name == String("directory")) {
        directoryId = id;
    } else if (name == String("file")) {
        fileId = id;
    } else if (name == String("name")) {
        nameAttributeId = id;
    }
}
