/*
 * Serves reads from an engine file or from borrowed memory through one interface, and writes to an
 * engine file. m_size and m_position describe both sources, and Read checks each request against
 * them before it touches either. ReadByte, ReadLine and ReadAll are built on Read and Seek, so
 * they share its checks and move the same position.
 */
#include "framework/data/FileStream.h"

#include "engine/config/Config.h"
#include "engine/files/cFileManager.h"
#include "engine/text/CStr.h"
#include "framework/core/ProgramError.h"

#include <cstring>
#include <new>
#include <utility>

FileStream::FileStream(const void* memory, int32_t size, String path)
    : m_size(size), m_memory(static_cast<const uint8_t*>(memory)), m_path(std::move(path))
{
}

FileStream::FileStream(FileStream&& other) noexcept
    : m_file(std::exchange(other.m_file, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_memory(std::exchange(other.m_memory, nullptr)), m_path(std::move(other.m_path)),
      m_position(std::exchange(other.m_position, 0))
{
}

FileStream& FileStream::operator=(FileStream&& other) noexcept
{
    // Without this test a self-assignment would close the stream's own file and then take over
    // emptied fields.
    if (this != &other) {
        Close();
        m_file = std::exchange(other.m_file, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_memory = std::exchange(other.m_memory, nullptr);
        m_path = std::move(other.m_path);
        m_position = std::exchange(other.m_position, 0);
    }
    return *this;
}

void FileStream::Open(const String& path, bool inUserFolder)
{
    // Close comes first because it also clears m_path, which would wipe the new path if it were
    // set earlier.
    Close();
    m_path = path;
    if (inUserFolder) {
        OpenFile(CStr::JoinPath(appGetUserFolder().c_str(), path.Chars()).c_str(), 1);
    } else {
        OpenFile(path.Chars(), 1);
    }
}

void FileStream::OpenForWrite(const String& path)
{
    Close();
    m_path = path;
    OpenFile(CStr::JoinPath(appGetUserFolder().c_str(), path.Chars()).c_str(), 2);
}

void FileStream::OpenFile(const char* fullPath, int mode)
{
    m_file = FileOpen(fullPath, mode);
    if (m_file == nullptr) {
        throw ProgramError("file cannot be opened");
    }
    // Mode 1 reads, so the size is needed for the range checks; mode 2 writes and starts at 0, and
    // Write adds what it puts out.
    m_size = mode == 1 ? FileGetSize(m_file) : 0;
    m_position = 0;
    if (m_size < 0) {
        Close();
        throw ProgramError("file too large to be read");
    }
}

void FileStream::Read(void* buffer, int32_t n)
{
    // The subtraction cannot overflow, while m_position + n could for a large n. With size 10 and
    // position 8, n = 2 passes and n = 3 throws.
    if (n < 0 || n > m_size - m_position) {
        throw ProgramError("read past the end of a stream");
    }
    if (m_file != nullptr) {
        if (FileRead(m_file, buffer, static_cast<size_t>(n)) != static_cast<size_t>(n)) {
            throw ProgramError("file ended before its size");
        }
    } else if (m_memory != nullptr) {
        std::memcpy(buffer, m_memory + m_position, static_cast<size_t>(n));
    } else if (n > 0) {
        // A read of 0 bytes from a closed stream passes, which lets ReadAll succeed with an empty
        // result there.
        throw ProgramError("read from a closed stream");
    }
    m_position += n;
}

uint8_t FileStream::ReadByte()
{
    uint8_t byte = 0;
    Read(&byte, 1);
    return byte;
}

bool FileStream::ReadAll(std::vector<uint8_t>& bytes)
{
    try {
        Seek(0);
        bytes.resize(static_cast<size_t>(m_size));
        Read(bytes.data(), m_size);
        return true;
    } catch (const ProgramError&) {
    } catch (const std::bad_alloc&) {
    }
    bytes.clear();
    return false;
}

String FileStream::ReadLine()
{
    String line;
    while (m_position < m_size) {
        const uint8_t byte = ReadByte();
        if (byte == '\n') {
            break;
        }
        if (byte == '\r') {
            // Telling CR from CR LF takes one byte of lookahead. For "a\rb" the byte after the CR
            // is 'b' and the position is 3, so it steps back to 2 and the next line starts with
            // 'b'. A CR at the very end has nothing after it to read.
            if (m_position < m_size && ReadByte() != '\n') {
                Seek(m_position - 1);
            }
            break;
        }
        line.AppendChar(static_cast<char>(byte));
    }
    return line;
}

void FileStream::Seek(int32_t position)
{
    if (position < 0 || position > m_size) {
        throw ProgramError("seek outside a stream");
    }
    if (m_file != nullptr && !FileSeek(m_file, position)) {
        throw ProgramError("seek failed");
    }
    m_position = position;
}

int32_t FileStream::Write(const void* buffer, int32_t n)
{
    const auto written = static_cast<int32_t>(
        m_file != nullptr && n > 0 ? FileWrite(m_file, buffer, static_cast<size_t>(n)) : 0);
    m_position += written;
    m_size += written;
    return written;
}

void FileStream::Close()
{
    if (m_file != nullptr) {
        FileClose(m_file);
        m_file = nullptr;
    }
    m_memory = nullptr;
    m_size = 0;
    m_position = 0;
    m_path = String();
}
