#include "engine/files/cFileManager.h"

cFileBase* FileOpen(const char* name, int mode)
{
    return name ? cFileManager::Instance()->Open(name, mode) : nullptr;
}

int FileClose(cFileBase* file)
{
    cFileManager::Instance()->Close(file);
    return 1;
}

bool FileExists(const char* name)
{
    return name && cFileManager::Instance()->Exists(name);
}

int FileLoad(const char* name, void** buffer)
{
    if (!name) {
        if (buffer) {
            *buffer = nullptr;
        }
        return 0;
    }
    return cFileManager::Instance()->LoadFile(name, buffer);
}

std::string FileFindPath(const char* name)
{
    return name ? cFileManager::Instance()->FindFile(name) : std::string();
}

int FileGetSize(cFileBase* file)
{
    return file ? file->GetSize() : 0;
}

size_t FileRead(cFileBase* file, void* buffer, size_t n)
{
    return file ? file->Read(buffer, n) : 0;
}

size_t FileWrite(cFileBase* file, const void* buffer, size_t n)
{
    return file ? file->Write(buffer, n) : 0;
}

bool FileSeek(cFileBase* file, long position)
{
    return file && file->Seek(position);
}
