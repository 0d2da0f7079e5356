#include "framework/data/XmlBinReader.h"

#include "engine/config/Log.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/XMLParser.h"
#include "framework/data/XmlBinCursor.h"

#include <cstring>

namespace {

constexpr uint8_t kMagic[3] = {0x42, 0x49, 0x4E};
// The least bytes a name entry (an empty name and its id) and an end record take.
constexpr size_t kSmallestName = 4;
constexpr size_t kSmallestRecord = 3;

} // namespace

XmlBinReader::XmlBinReader()
{
    m_scratch.names = &m_names;
}

XmlBinReader::~XmlBinReader() = default;

void XmlBinReader::OnNameRegistered(const String&, int32_t) {}

void XmlBinReader::Load(const String& path, bool inUserFolder)
{
    Reset();
    FileStream stream;
    try {
        stream.Open(path, inUserFolder);
    } catch (const ProgramError&) {
        stream.Close();
    }
    if (LoadBinary(stream)) {
        return;
    }
    stream.Close();
    m_parser = std::make_unique<XMLParser>();
    m_parser->Open(path, inUserFolder);
}

void XmlBinReader::LoadFromStream(FileStream& stream)
{
    Reset();
    if (LoadBinary(stream)) {
        return;
    }
    stream.Seek(0);
    m_parser = std::make_unique<XMLParser>();
    m_parser->Attach(stream);
}

void XmlBinReader::Reset()
{
    depth = 0;
    m_parser.reset();
    m_records.clear();
    m_attributes.clear();
    m_current = -1;
}

// False, with the stream left where it was read to, when it holds no binary
// document.
bool XmlBinReader::LoadBinary(FileStream& stream)
{
    uint8_t magic[3] = {};
    if (stream.Remaining() <= 3) {
        return false;
    }
    stream.Read(magic, 3);
    if (std::memcmp(magic, kMagic, sizeof magic) != 0) {
        return false;
    }
    const String path = stream.Path();
    if (stream.IsOnMemory()) {
        ParseBinary(stream.Memory() + stream.Position(), static_cast<size_t>(stream.Remaining()),
                    path);
    } else {
        std::vector<uint8_t> block(static_cast<size_t>(stream.Remaining()));
        try {
            stream.Read(block.data(), static_cast<int32_t>(block.size()));
            ParseBinary(block.data(), block.size(), path);
        } catch (const ProgramError&) {
            LogPrintf("XmlBin %s: the file could not be read whole", path.Chars());
        }
    }
    stream.Close();
    return true;
}

void XmlBinReader::ParseBinary(const uint8_t* data, size_t size, const String& path)
{
    XmlBinCursor cursor(data, size);
    const char* damage = ReadNames(cursor);
    if (damage == nullptr) {
        damage = ReadRecords(cursor);
    }
    if (damage != nullptr) {
        LogPrintf("XmlBin %s: %s; reading stopped at byte %zu, %zu names and %zu element "
                  "records kept",
                  path.Chars(), damage, cursor.Offset() + sizeof kMagic,
                  static_cast<size_t>(m_names.Count()), m_records.size());
    }
}

const char* XmlBinReader::ReadNames(XmlBinCursor& cursor)
{
    int32_t count = 0;
    if (!cursor.I32(count)) {
        return "the name count is cut off";
    }
    if (count < 0 || static_cast<size_t>(count) > cursor.Remaining() / kSmallestName) {
        return "the name count does not fit the file";
    }
    for (int32_t i = 0; i < count; ++i) {
        String name;
        uint16_t id = 0;
        if (!cursor.Name(name) || !cursor.U16(id)) {
            return "a name entry is cut off";
        }
        SetNameAt(id, name);
        Announce(name, id);
    }
    return nullptr;
}

const char* XmlBinReader::ReadRecords(XmlBinCursor& cursor)
{
    int32_t count = 0;
    if (!cursor.I32(count)) {
        return "the element record count is cut off";
    }
    if (count < 0 || static_cast<size_t>(count) > cursor.Remaining() / kSmallestRecord) {
        return "the element record count does not fit the file";
    }
    m_records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        XmlBinElementReader record;
        uint16_t id = 0;
        uint8_t attributes = 0;
        if (!cursor.U16(id) || !cursor.U8(record.endFlag) ||
            (record.endFlag == 0 && !cursor.U8(attributes))) {
            return "an element record is cut off";
        }
        if (id >= m_names.Count()) {
            return "an element name id is not in the name table";
        }
        record.nameId = id;
        record.attributeCount = attributes;
        record.firstAttribute = static_cast<int32_t>(m_attributes.size());
        for (int32_t a = 0; a < record.attributeCount; ++a) {
            XmlBinAttribute& attribute = m_attributes.emplace_back();
            if (const char* damage = ReadAttribute(cursor, attribute)) {
                m_attributes.resize(static_cast<size_t>(record.firstAttribute));
                return damage;
            }
        }
        m_records.push_back(record);
    }
    return nullptr;
}

const char* XmlBinReader::ReadAttribute(XmlBinCursor& cursor, XmlBinAttribute& attribute)
{
    uint16_t id = 0;
    uint8_t type = 0;
    if (!cursor.U16(id) || !cursor.U8(type)) {
        return "an attribute is cut off";
    }
    if (id >= m_names.Count()) {
        return "an attribute name id is not in the name table";
    }
    attribute.names = &m_names;
    attribute.nameId = id;
    attribute.type = type;
    bool complete = false;
    switch (type) {
    case XmlBinText:
        complete = cursor.Text(attribute.text);
        break;
    case XmlBinU16: {
        uint16_t value = 0;
        complete = cursor.U16(value);
        attribute.intValue = value;
        break;
    }
    case XmlBinI32:
        complete = cursor.I32(attribute.intValue);
        break;
    case XmlBinF32:
        complete = cursor.F32(attribute.floatValue);
        break;
    case XmlBinI16: {
        uint16_t value = 0;
        complete = cursor.U16(value);
        attribute.intValue = static_cast<int16_t>(value);
        break;
    }
    case XmlBinU8: {
        uint8_t value = 0;
        complete = cursor.U8(value);
        attribute.intValue = value;
        break;
    }
    default:
        return "an attribute has an unknown type";
    }
    return complete ? nullptr : "an attribute value is cut off";
}

void XmlBinReader::SetNameAt(int32_t id, const String& name)
{
    while (m_names.Count() <= id) {
        m_names.Add(String());
    }
    m_names.At(id) = name;
}

void XmlBinReader::Announce(const String& name, int32_t id)
{
    OnNameRegistered(name, id);
    nameCallbacks.Invoke(name, id);
}

int32_t XmlBinReader::IdOfName(const String& name)
{
    int32_t id = -1;
    if (m_nameMap.Find(name, id)) {
        return id;
    }
    id = m_names.Count();
    m_nameMap.Insert(name, id);
    m_names.Add(name);
    Announce(name, id);
    return id;
}

bool XmlBinReader::Read()
{
    if (scopes.Count() > 0 && depth < scopes.At(scopes.Count() - 1)) {
        return false;
    }
    if (!(m_parser ? ReadTextNode() : ReadBinaryNode())) {
        return false;
    }
    if (nodeType == Start) {
        ++depth;
    } else if (nodeType == End) {
        --depth;
    }
    return true;
}

bool XmlBinReader::ReadBinaryNode()
{
    if (m_current + 1 >= static_cast<int32_t>(m_records.size())) {
        return false;
    }
    const XmlBinElementReader& record = m_records[static_cast<size_t>(++m_current)];
    nameId = record.nameId;
    attributeCount = record.endFlag != 0 ? 0 : record.attributeCount;
    nodeType = record.endFlag != 0 ? End : Start;
    return true;
}

bool XmlBinReader::ReadTextNode()
{
    if (!m_parser->Parse(m_node)) {
        return false;
    }
    nodeType = m_node.type;
    if (nodeType == Start || nodeType == End) {
        nameId = IdOfName(WStringToString(m_node.name.ToLower()));
        attributeCount = m_node.attributeCount;
        text = WString();
        return true;
    }
    text = m_node.name;
    nameId = -1;
    attributeCount = 0;
    if (nodeType == Declaration && m_node.name == WString(u"xml")) {
        const WString declaration = m_node.declaration.ToLower();
        if (declaration.FindString(WString(u"utf-8")) >= 0) {
            m_parser->SetEncoding(XmlDecoder::Utf8);
        } else if (declaration.FindString(WString(u"utf-16")) >= 0) {
            m_parser->SetEncoding(XmlDecoder::Utf16);
        }
    }
    return true;
}

void XmlBinReader::Skip()
{
    int32_t open = 1;
    while (open > 0 && Read()) {
        open += nodeType == Start ? 1 : (nodeType == End ? -1 : 0);
    }
}

String XmlBinReader::GetName() const
{
    if (nameId == -1) {
        return String();
    }
    if (nameId < 0 || nameId >= m_names.Count()) {
        throw ProgramError("XmlBin name id outside the name table");
    }
    return m_names.At(nameId);
}

XmlBinAttribute& XmlBinReader::GetAttribute(int32_t i)
{
    if (i < 0 || i >= attributeCount) {
        throw ProgramError("XmlBin attribute index out of range");
    }
    if (!m_parser) {
        const XmlBinElementReader& record = m_records[static_cast<size_t>(m_current)];
        return m_attributes[static_cast<size_t>(record.firstAttribute + i)];
    }
    const XmlBinTextAttribute& attribute = m_node.attributeList.At(i);
    m_scratch.type = XmlBinText;
    m_scratch.nameId = IdOfName(attribute.name.ToLower());
    m_scratch.text = attribute.value;
    return m_scratch;
}

void XmlBinReader::Close()
{
    Reset();
    m_records.shrink_to_fit();
    m_attributes.shrink_to_fit();
    m_nameMap.Clear();
    m_names.Clear();
    scopes.Clear();
    text = WString();
    nodeType = 0;
    nameId = -1;
    attributeCount = 0;
}
