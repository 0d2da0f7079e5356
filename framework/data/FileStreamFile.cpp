// TEMPORARY until the engine's file manager lands.
#include "framework/data/FileStream.h"

#include "framework/core/ProgramError.h"

// The path is stored before the throw, so a caller that catches the error can still get the
// requested name from Path().
void FileStream::Open(const String& path, bool)
{
    m_path = path;
    throw ProgramError("no files yet");
}
void FileStream::OpenForWrite(const String& path)
{
    m_path = path;
    throw ProgramError("no files yet");
}
int32_t FileStream::Write(const void*, int32_t)
{
    throw ProgramError("no files yet");
}
void FileStream::OpenFile(const char*, int) {}
void FileStream::ReadFile(void*, int32_t) {}
void FileStream::SeekFile(int32_t) {}
void FileStream::CloseFile() {}
