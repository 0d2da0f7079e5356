/*
 * Indexes a zip archive that may lie inside a larger file and hands out its entries by offset.
 * Open gives minizip the PackWindow callbacks, which shift its seeks by the window offset and
 * bound its reads by the window size; usable entries then go into m_entries under their PackKey
 * form. Lookups afterwards need that map alone, and OpenEntry reads through a new stream, which
 * works because compressed entries are refused.
 */
#include "engine/files/cZipReader.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include <minizip/unzip.h>

#include "engine/app/AppMessages.h"
#include "engine/config/Config.h"
#include "engine/config/Log.h"
#include "engine/files/FilePaths.h"
#include "engine/files/cFileArchive.h"
#include "engine/files/cFileReader.h"

// The zip library reads the pack's directory through these, as if the window
// were the whole file.
struct PackWindow {
    static cZipReader& Reader(voidpf opaque) { return *static_cast<cZipReader*>(opaque); }

    static voidpf Open(voidpf opaque, const char* path, int)
    {
        cZipReader& reader = Reader(opaque);
        std::FILE* stream = cFileReader::Open(path, "rb");
        if (!stream) {
            return nullptr;
        }
        // With no size given, the window runs to the end of the file: an offset of 1000 in a
        // 5000-byte file makes it 4000, and an offset past the end makes it 0.
        if (reader.m_windowSize == 0) {
            std::fseek(stream, 0, SEEK_END);
            long length =
                std::max(std::ftell(stream) - static_cast<long>(reader.m_windowOffset), 0L);
            reader.m_windowSize =
                static_cast<uint32_t>(std::min<long>(length, std::numeric_limits<uint32_t>::max()));
        }
        reader.m_position = 0;
        std::fseek(stream, static_cast<long>(reader.m_windowOffset), SEEK_SET);
        return stream;
    }

    static uLong Read(voidpf opaque, voidpf stream, void* buffer, uLong size)
    {
        cZipReader& reader = Reader(opaque);
        if (reader.m_position >= reader.m_windowSize) {
            return 0;
        }
        // Stops at the window's end, so bytes of the enclosing file stay hidden: at position 90 of
        // 100, a request for 50 reads 10.
        uLong wanted = std::min<uLong>(size, reader.m_windowSize - reader.m_position);
        size_t count = std::fread(buffer, 1, wanted, static_cast<std::FILE*>(stream));
        reader.m_position += static_cast<uint32_t>(count);
        return count;
    }

    static long Tell(voidpf opaque, voidpf stream)
    {
        return std::ftell(static_cast<std::FILE*>(stream)) -
               static_cast<long>(Reader(opaque).m_windowOffset);
    }

    static long Seek(voidpf opaque, voidpf stream, uLong offset, int origin)
    {
        cZipReader& reader = Reader(opaque);
        uint32_t size = reader.m_windowSize;
        switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET:
            reader.m_position = static_cast<uint32_t>(std::min<uLong>(offset, size));
            break;
        case ZLIB_FILEFUNC_SEEK_CUR:
            // Clamped to what remains: from 90 in a window of 100, an offset of 20 moves to 100.
            // The inner min keeps the unsigned subtraction from wrapping.
            reader.m_position += static_cast<uint32_t>(
                std::min<uLong>(offset, size - std::min(reader.m_position, size)));
            break;
        case ZLIB_FILEFUNC_SEEK_END:
            // The offset counts back from the window's end, so one larger than the window would
            // land before its start.
            if (offset > size) {
                return -1;
            }
            reader.m_position = size - static_cast<uint32_t>(offset);
            break;
        default:
            return -1;
        }
        long target = static_cast<long>(reader.m_windowOffset) + reader.m_position;
        return std::fseek(static_cast<std::FILE*>(stream), target, SEEK_SET) == 0 ? 0 : -1;
    }

    static int Close(voidpf, voidpf stream) { return std::fclose(static_cast<std::FILE*>(stream)); }

    static int Error(voidpf, voidpf) { return 0; }

    static zlib_filefunc_def Functions(cZipReader& reader)
    {
        return zlib_filefunc_def{Open, Read, nullptr, Tell, Seek, Close, Error, &reader};
    }

    // False when the entry stops the indexing.
    static bool IndexCurrent(cZipReader& reader, unzFile zip, const char* givenName)
    {
        // An entry that will not open is left out and the indexing goes on. It has to be open for
        // AddEntry, which asks minizip where the data of the current open entry starts.
        if (unzOpenCurrentFile(zip) != UNZ_OK) {
            return true;
        }
        bool goOn = true;
        unz_file_info info;
        if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK) {
            // OpenEntry passes on an offset and a size but no compression method, so the first
            // compressed entry ends the indexing.
            if (info.compression_method != 0) {
                std::string text =
                    std::string("Respack ") + givenName + " must be an archive with NO COMPRESSION";
                appError("Respack error", text.c_str());
                goOn = false;
            } else {
                AddEntry(reader, zip, info);
            }
        }
        unzCloseCurrentFile(zip);
        return goOn;
    }

    static void AddEntry(cZipReader& reader, unzFile zip, const unz_file_info& info)
    {
        // One byte longer than the name, since minizip adds a terminating zero when the buffer has
        // room; the resize below cuts it off.
        std::string name(info.size_filename + 1, '\0');
        unz_file_info again;
        if (unzGetCurrentFileInfo(zip, &again, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            return;
        }
        name.resize(info.size_filename);
        ZPOS64_T offset = unzGetCurrentFileZStreamPos64(zip);
        // Empty entries are left out too, so Contains is false for them and GetEntrySize gives 0.
        if (info.uncompressed_size == 0 || offset > std::numeric_limits<uint32_t>::max() ||
            info.uncompressed_size > std::numeric_limits<uint32_t>::max()) {
            return;
        }
        // A later entry with the same key replaces the earlier one.
        reader.m_entries[PackKey(name)] = {static_cast<uint32_t>(offset),
                                           static_cast<uint32_t>(info.uncompressed_size)};
    }
};

bool cZipReader::Open(const char* name, uint32_t offset, uint32_t size)
{
    if (name) {
        m_path = name;
    }
    if (!IsAbsolutePath(m_path.c_str())) {
        m_path = appJoinPath(FileWorkingFolder(), m_path);
    }
    if (offset) {
        m_windowOffset = offset;
    }
    if (size) {
        m_windowSize = size;
    }
    // Taken once the path is final, as reassigning m_path afterwards could leave this pointer
    // dangling.
    const char* givenName = name ? name : m_path.c_str();
    zlib_filefunc_def io = PackWindow::Functions(*this);
    unzFile zip = unzOpen2(m_path.c_str(), &io);
    if (!zip) {
        DebugPrint("Failed to initialize resource pack: %s", givenName);
        appError("Respack error",
                 (std::string("Failed to initialize resource pack: ") + givenName).c_str());
        return false;
    }
    bool complete = true;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        if (!PackWindow::IndexCurrent(*this, zip, givenName)) {
            complete = false;
            break;
        }
    }
    unzClose(zip);
    return complete;
}

bool cZipReader::Contains(std::string_view key) const
{
    return m_entries.count(PackKey(key)) != 0;
}

int cZipReader::GetEntrySize(std::string_view key) const
{
    auto found = m_entries.find(PackKey(key));
    return found == m_entries.end() ? 0 : static_cast<int>(found->second.size);
}

cFileArchive* cZipReader::OpenEntry(std::string_view key) const
{
    auto found = m_entries.find(PackKey(key));
    if (found == m_entries.end()) {
        return nullptr;
    }
    // Widened before adding: a window at 4000000000 plus an entry at 500000000 would wrap in 32
    // bits.
    uint64_t offset = uint64_t{m_windowOffset} + found->second.offset;
    return new cFileArchive(cFileReader::Open(m_path, "rb"), offset, found->second.size);
}

std::string PackKey(std::string_view name)
{
    // "Models/Wall.DDS" becomes "models\wall.dds", so both spellings reach the same entry.
    return SlashesToBackslashes(AsciiLower(name));
}
