#include "framework/data/OdsReader.h"

#include "engine/config/Log.h"
#include "engine/files/DecodedFiles.h"
#include "engine/files/ZipMemory.h"
#include "engine/files/cFileManager.h"
#include "engine/files/cFileReader.h"
#include "framework/core/ProgramError.h"
#include "framework/data/Convert.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"

#include <minizip/unzip.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The first "table:name" of the sheet start just read; empty without one.
String SheetName(XmlBinReader& reader)
{
    static const String kName("table:name");
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.IsName(attribute.nameId, kName)) {
            return WStringToString(attribute.GetString());
        }
    }
    return String();
}

bool IsContentEntry(const char* name)
{
    return String(name).ToLower() == String("content.xml");
}

// The uncompressed bytes of the archive's current entry; false when they
// cannot all be read.
bool ReadCurrentEntry(unzFile zip, uint64_t size, std::vector<uint8_t>& bytes)
{
    std::string read;
    if (size > static_cast<uint64_t>(INT32_MAX) || !ZipReadCurrentEntry(zip, size, read)) {
        return false;
    }
    bytes.assign(read.begin(), read.end());
    return true;
}

// Reads the sheets of a content.xml into a copy of the map, which replaces
// the caller's only when the whole content was read.
bool TakeContent(Map<String, OdsTable>& sheets, std::vector<uint8_t>& content,
                 const String& fileName)
{
    Map<String, OdsTable> read = sheets;
    try {
        FileStream stream(content.data(), static_cast<int32_t>(content.size()),
                          fileName + String(":content.xml"));
        OdsReadTables(read, stream);
    } catch (const ProgramError& error) {
        LogPrintf("Spreadsheet \"%s\" refused: %s", fileName.Chars(), error.what());
        return false;
    }
    sheets = std::move(read);
    return true;
}

// The sheets of spreadsheets read before in this process (decodedfiles).
decodedfiles::Store<Map<String, OdsTable>>& KeptSheets()
{
    static decodedfiles::Store<Map<String, OdsTable>> store;
    return store;
}

// The archive is opened as every other file is: a regular file only, and
// never waited on.
voidpf OpenArchive(voidpf, const void* path, int)
{
    return cFileReader::Open(static_cast<const char*>(path), "rb");
}

unzFile OpenSpreadsheet(const std::string& path)
{
    zlib_filefunc64_def io{};
    fill_fopen64_filefunc(&io);
    io.zopen64_file = OpenArchive;
    return unzOpen2_64(path.c_str(), &io);
}

// Reads the spreadsheet file into the sheets; false when nothing was read.
bool ReadFile(Map<String, OdsTable>& sheets, const String& fileName)
{
    const std::string path = FileFindPath(fileName.Chars());
    if (path.empty()) {
        return false;
    }
    const std::unique_ptr<void, int (*)(unzFile)> zip(OpenSpreadsheet(path), unzClose);
    if (!zip) {
        return false;
    }
    bool read = false;
    for (int at = unzGoToFirstFile(zip.get()); at == UNZ_OK; at = unzGoToNextFile(zip.get())) {
        char name[256] = {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            !IsContentEntry(name)) {
            continue;
        }
        std::vector<uint8_t> content;
        if (ReadCurrentEntry(zip.get(), info.uncompressed_size, content)) {
            if (!TakeContent(sheets, content, fileName)) {
                return false;
            }
            read = true;
        }
    }
    return read;
}

} // namespace

bool OdsLoadFile(Map<String, OdsTable>& sheets, const String& fileName)
{
    // Only a spreadsheet read into no sheets is kept: the sheets already
    // there decide whether another file's can join them.
    const std::optional<decodedfiles::FileKey> key =
        sheets.Count() == 0 ? decodedfiles::KeyOf(fileName.Chars()) : std::nullopt;
    if (key) {
        if (std::shared_ptr<const Map<String, OdsTable>> kept = KeptSheets().Find(*key)) {
            sheets = *kept;
            return true;
        }
    }
    if (!ReadFile(sheets, fileName)) {
        return false;
    }
    if (key) {
        KeptSheets().Add(*key, std::make_shared<const Map<String, OdsTable>>(sheets));
    }
    return true;
}

void OdsReadTables(Map<String, OdsTable>& sheets, FileStream& stream)
{
    static const String kTable("table:table");
    XmlBinReader reader;
    reader.LoadFromStream(stream);
    while (reader.Read()) {
        if (reader.nodeType != XmlBinReader::Start || !reader.IsName(reader.nameId, kTable)) {
            continue;
        }
        const String name = SheetName(reader);
        if (name.IsEmpty()) {
            continue;
        }
        if (sheets.IndexOfKey(name) >= 0) {
            throw ProgramError(
                ("the sheet name \"" + std::string(name.Chars()) + "\" is used twice").c_str());
        }
        reader.PushScope();
        sheets.Insert(name, OdsTable()).ReadRows(reader);
        reader.PopScope();
    }
}

int32_t OdsCellToInt(const WString& cell, int32_t defaultValue)
{
    return cell.Trim().IsEmpty() ? defaultValue : WStringToInt(cell);
}

float OdsCellToFloat(const WString& cell, float defaultValue)
{
    return cell.Trim().IsEmpty() ? defaultValue : static_cast<float>(Convert::ToFloat(cell));
}
