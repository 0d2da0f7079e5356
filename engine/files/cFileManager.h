#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/cFileBase.h"
#include "engine/text/Singleton.h"

// A font file found by FindFont: its path and 1 for an .fxml font, 0 for .fh.
struct sFontFile {
    std::string path;
    int kind = 0;
};

// Every file access of the program. A relative name is lower-cased and looked
// for in the search folders (a localized copy first); a full path under the
// working folder is served from the resource pack when the pack holds it, and
// from the disk otherwise. Paths are UTF-8 engine paths.
class cFileManager : public cSingleton<cFileManager> {
public:
    static cFileManager* Instance();

    // The pack's name for a full path under the working folder.
    virtual std::string ResolvePath(const std::string& path) const = 0;
    // An absolute name unchanged; else the found full path, or empty.
    virtual std::string FindFile(const std::string& name) const = 0;
    virtual sFontFile FindFont(const std::string& name) const = 0;
    virtual bool Exists(const std::string& name) const = 0;
    virtual bool ExistsPath(const std::string& path) const = 0;
    virtual bool DeleteFile(const std::string& path) = 0;
    // Mode 1 reads (the name is searched), 2 writes, any other reads and
    // writes (both with the name as given). Null when it cannot be opened.
    virtual cFileBase* Open(const std::string& name, int mode) = 0;
    virtual void Close(cFileBase* file) = 0;
    // For a path under the working folder while the pack is open, the pack's
    // size of it (0 when the pack lacks it).
    virtual int GetFileSize(const std::string& name) const = 0;
    // The whole file into a buffer from EngineMalloc, which the caller frees
    // with EngineFree; returns its size. 0 and no buffer for an empty,
    // missing or unreadable file.
    virtual int LoadFile(const std::string& name, void** buffer) = 0;
    virtual int SaveFile(const std::string& name, const void* buffer, int n) = 0;
    // From now on files under the working folder come from the pack first.
    virtual void OpenResourcePack(const char* name, uint32_t offset, uint32_t size) = 0;
    virtual void AddSearchPath(const std::string& folder) = 0;
    virtual void ClearSearchPaths() = 0;
};

// The C-style file functions; a null name or file does nothing and gives
// null or 0.
cFileBase* FileOpen(const char* name, int mode);
int FileClose(cFileBase* file);
bool FileExists(const char* name);
int FileLoad(const char* name, void** buffer);
std::string FileFindPath(const char* name);
int FileGetSize(cFileBase* file);
size_t FileRead(cFileBase* file, void* buffer, size_t n);
size_t FileWrite(cFileBase* file, const void* buffer, size_t n);
bool FileSeek(cFileBase* file, long position);
