#include "engine/files/cFileManagerImpl.h"

#include <algorithm>
#include <string_view>

#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "engine/files/FileFinders.h"
#include "engine/files/FilePaths.h"
#include "engine/files/cFileArchive.h"
#include "engine/files/cFileReader.h"
#include "engine/files/cFileUsual.h"
#include "engine/text/Localisation.h"

cFileManager* cFileManager::Instance()
{
    return InstanceOf<cFileManagerImpl>();
}

cFileManagerImpl::cFileManagerImpl() : m_baseFolder(FileWorkingFolder()) {}

std::string cFileManagerImpl::ResolvePath(const std::string& path) const
{
    size_t start = std::min(m_baseFolder.size(), path.size());
    start = std::min(path.find_first_not_of("/\\", start), path.size());
    return SlashesToBackslashes(std::string_view(path).substr(start));
}

std::string cFileManagerImpl::FindFile(const std::string& name) const
{
    if (IsAbsolutePath(name.c_str())) {
        return name;
    }
    cFileFinder finder(*this, AsciiLower(name));
    return m_searchPaths.Find(finder) ? finder.FoundPath() : std::string();
}

sFontFile cFileManagerImpl::FindFont(const std::string& name) const
{
    if (IsAbsolutePath(name.c_str())) {
        std::string fxml = WithExtension(name, "fxml");
        if (ExistsPath(fxml)) {
            return {fxml, 1};
        }
        return {WithExtension(name, "fh"), 0};
    }
    std::string lower = AsciiLower(name);
    cFontFinder finder(*this, lower);
    if (!m_searchPaths.Find(finder)) {
        DebugPrint("Font was not found: %s", lower.c_str());
        return {};
    }
    return {finder.FoundPath(), finder.Kind()};
}

bool cFileManagerImpl::Exists(const std::string& name) const
{
    return ExistsPath(FindFile(name));
}

bool cFileManagerImpl::ExistsPath(const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    if (InPack(path) && m_pack.Contains(ResolvePath(path))) {
        return true;
    }
    return cFileReader::Exists(path);
}

bool cFileManagerImpl::DeleteFile(const std::string& path)
{
    if (path.empty()) {
        return true;
    }
    return !InPack(path) && cFileReader::Delete(path);
}

cFileBase* cFileManagerImpl::Open(const std::string& name, int mode)
{
    std::string path = mode == 1 ? FindFile(name) : name;
    if (path.empty()) {
        return nullptr;
    }
    if (InPack(path)) {
        if (cFileArchive* entry = m_pack.OpenEntry(ResolvePath(path))) {
            return entry;
        }
    }
    const char* diskMode = mode == 1 ? "rb" : mode == 2 ? "wb" : "r+b";
    std::FILE* stream = cFileReader::Open(path, diskMode);
    return stream ? new cFileUsual(stream) : nullptr;
}

void cFileManagerImpl::Close(cFileBase* file)
{
    if (file) {
        file->Close();
        file->Release();
    }
}

int cFileManagerImpl::GetFileSize(const std::string& name) const
{
    std::string path = FindFile(name);
    if (InPack(path)) {
        return m_pack.GetEntrySize(ResolvePath(path));
    }
    return path.empty() ? 0 : cFileReader::GetSize(path);
}

int cFileManagerImpl::LoadFile(const std::string& name, void** buffer)
{
    if (buffer) {
        *buffer = nullptr;
    }
    cFileBase* file = (name.empty() || !buffer) ? nullptr : Open(name, 1);
    if (!file) {
        return 0;
    }
    int size = file->GetSize();
    if (size < 0) {
        DebugPrint("Cannot read file %s: it is larger than 2 GB", name.c_str());
    }
    auto* data = size > 0 ? static_cast<unsigned char*>(EngineMalloc(size)) : nullptr;
    size_t received = 0;
    while (data && received < static_cast<size_t>(size)) {
        // A read that brings nothing before the end means a truncated or
        // failing file: give up rather than wait for bytes that never come.
        size_t count = file->Read(data + received, size - received);
        if (count == 0) {
            break;
        }
        received += count;
    }
    Close(file);
    if (!data || received < static_cast<size_t>(size)) {
        if (size > 0) {
            DebugPrint("Cannot read file %s: %zu of %d bytes", name.c_str(), received, size);
        }
        EngineFree(data);
        return 0;
    }
    *buffer = data;
    return size;
}

int cFileManagerImpl::SaveFile(const std::string& name, const void* buffer, int n)
{
    cFileBase* file = name.empty() ? nullptr : Open(name, 2);
    if (!file) {
        return 0;
    }
    size_t written = file->Write(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    Close(file);
    return static_cast<int>(written);
}

void cFileManagerImpl::OpenResourcePack(const char* name, uint32_t offset, uint32_t size)
{
    m_packOpen = true;
    m_pack.Open(name, offset, size);
    cLocalisation::Instance()->Reload();
}

void cFileManagerImpl::AddSearchPath(const std::string& folder)
{
    std::string added = IsAbsolutePath(folder.c_str())
                            ? folder
                            : appJoinPath(m_baseFolder, SlashesToBackslashes(folder));
    if (added.empty() || (added.back() != '/' && added.back() != '\\')) {
        added += '\\';
    }
    m_searchPaths.Add(added);
}

void cFileManagerImpl::ClearSearchPaths()
{
    m_searchPaths.Clear();
}

bool cFileManagerImpl::InPack(const std::string& path) const
{
    return m_packOpen && path.starts_with(m_baseFolder);
}
