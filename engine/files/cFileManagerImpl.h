/*
 * Holds a zip pack, an ordered list of search folders and a base folder behind the cFileManager
 * interface. Lookups are const to callers, yet cSearchPathList::Find may rebuild its folders when
 * the language has changed. OpenResourcePack, AddSearchPath and ClearSearchPaths are the calls
 * that set these sources up.
 */
#pragma once

#include "engine/files/cFileManager.h"
#include "engine/files/cSearchPathList.h"
#include "engine/files/cZipReader.h"

class cFileManagerImpl : public cFileManager {
public:
    cFileManagerImpl();

    std::string ResolvePath(const std::string& path) const override;
    std::string FindFile(const std::string& name) const override;
    sFontFile FindFont(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    bool ExistsPath(const std::string& path) const override;
    bool DeleteFile(const std::string& path) override;
    cFileBase* Open(const std::string& name, int mode) override;
    void Close(cFileBase* file) override;
    int GetFileSize(const std::string& name) const override;
    int LoadFile(const std::string& name, void** buffer) override;
    int SaveFile(const std::string& name, const void* buffer, int n) override;
    void OpenResourcePack(const char* name, uint32_t offset, uint32_t size) override;
    void AddSearchPath(const std::string& folder) override;
    void ClearSearchPaths() override;

private:
    // The pack is open and the path lies under the working folder.
    bool InPack(const std::string& path) const;

    std::string m_baseFolder;
    bool m_packOpen = false;
    // A failed cZipReader::Open keeps the entries indexed so far, so a filled index alone does not
    // show a complete pack.
    cZipReader m_pack;
    // Searching records the language it last built the folders for.
    mutable cSearchPathList m_searchPaths;
};
