#pragma once

#include "framework/core/Array.h"
#include "framework/core/String.h"
#include "framework/data/XmlBinReader.h"

#include <cstdint>

// One folder of the data folders as data\directories.xml lists them: the game
// never lists folders itself. Paths are the folder names from the top of the
// tree joined by '\'; the root's path is empty.
class DirectoryInfo {
public:
    // Reads the "directory" and "file" elements and their "name" attributes.
    class DirectoryDataReader : public XmlBinReader {
    public:
        void OnNameRegistered(const String& name, int32_t id) override;

        int32_t directoryId = -1;
        int32_t fileId = -1;
        int32_t nameAttributeId = -1;
    };

    // The tree of data\directories.xml, read on the first call; empty when the
    // file is missing.
    static const DirectoryInfo& Instance();
    // The tree of an index file found through the engine's file search.
    static DirectoryInfo Read(const String& path);

    // Folders nest at most this deep; an index that goes deeper is damaged.
    static constexpr int32_t kMaxDepth = 256;

    // Reads this node's content up to the end of its "directory" element (or of
    // the document); prefix is this node's path with its '\', empty at the root,
    // and depth its nesting. ProgramError for a damaged index.
    void ReadChildren(DirectoryDataReader& reader, const String& prefix, int32_t depth = 0);

    // Appends this node's files whose extension (from the last '.', the '.'
    // included) is exactly extension. A name without a '.' has no extension
    // and matches nothing.
    void CollectFiles(const String& extension, Array<String>& out) const;

    Array<DirectoryInfo> children;
    Array<String> files;
    String path;

private:
    void AddDirectory(DirectoryDataReader& reader, const String& prefix, int32_t depth);
    void AddFiles(DirectoryDataReader& reader);
};
