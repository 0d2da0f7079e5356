#pragma once

#include "framework/core/String.h"

#include <cstdint>
#include <vector>

class cFileBase;

// The game's byte stream: a file found through the engine's file search, a
// file in the user data folder, or a block of memory it does not own. Errors
// (a file that will not open or is too large to read, a read past the end)
// throw ProgramError.
class FileStream {
public:
    FileStream() = default;
    // The path only names the memory in messages.
    FileStream(const void* memory, int32_t size, String path = String());
    // Takes over the other stream's file and fields, leaving it empty, so an
    // open file always has exactly one owner.
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream&& other) noexcept;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() { Close(); }

    // With inUserFolder the path is relative to the user data folder; else it
    // goes through the engine's search of the data folders and the pack.
    void Open(const String& path, bool inUserFolder);
    // Creates or empties the file at the path in the user data folder.
    void OpenForWrite(const String& path);

    // All n bytes or ProgramError.
    void Read(void* buffer, int32_t n);
    uint8_t ReadByte();
    // The whole stream from its start into bytes; false, with bytes empty,
    // when it cannot be read or there is no memory to hold it.
    bool ReadAll(std::vector<uint8_t>& bytes);
    // The next line without its end (LF, CR or CR LF); bytes pass unchanged.
    // At the end of the data, whatever was read, possibly nothing.
    String ReadLine();
    // Writes through the engine's file; position and size grow by the count
    // written, which is returned.
    int32_t Write(const void* buffer, int32_t n);
    // Moves the read position (and the file's, when there is one).
    void Seek(int32_t position);
    void Close();

    bool IsOpen() const { return m_file != nullptr || m_memory != nullptr; }
    bool IsOnMemory() const { return m_file == nullptr && m_memory != nullptr; }
    const uint8_t* Memory() const { return m_memory; }
    int32_t Size() const { return m_size; }
    int32_t Position() const { return m_position; }
    int32_t Remaining() const { return m_size - m_position; }
    const String& Path() const { return m_path; }

private:
    void OpenFile(const char* fullPath, int mode);

    cFileBase* m_file = nullptr;
    int32_t m_size = 0;
    const uint8_t* m_memory = nullptr;
    String m_path;
    int32_t m_position = 0;
};
