#include "framework/data/XmlBinReader.h"

#include "engine/config/Log.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"
#include "framework/data/XMLParser.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kMagic[3] = {0x42, 0x49, 0x4E};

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
    m_document.Clear();
    m_current = -1;
    m_damaged = false;
    m_unopened = false;
    m_nameMap.Clear();
    m_names.Clear();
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
        TakeBinary(stream.Memory() + stream.Position(), static_cast<size_t>(stream.Remaining()),
                   path);
    } else {
        std::vector<uint8_t> bytes(static_cast<size_t>(stream.Remaining()));
        bool whole = true;
        try {
            stream.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
        } catch (const ProgramError&) {
            LogPrintf("XmlBin %s: the file could not be read whole", path.Chars());
            whole = false;
            m_damaged = true;
        }
        if (whole) {
            TakeBinary(bytes.data(), bytes.size(), path);
        }
    }
    stream.Close();
    return true;
}

void XmlBinReader::TakeBinary(const uint8_t* bytes, size_t size, const String& path)
{
    const char* damage = m_document.Load(bytes, size);
    // Sized once: ids may be sparse and as high as 65535.
    m_names.Resize(m_document.NameTableSize());
    for (const XmlBinDocument::NameEntry& entry : m_document.Names()) {
        m_names.At(entry.id) = entry.name;
        Announce(entry.name, entry.id);
    }
    if (damage != nullptr) {
        m_damaged = true;
        LogPrintf("XmlBin %s: %s; reading stopped at byte %zu, %zu names and %d element "
                  "records kept",
                  path.Chars(), damage, m_document.DamageOffset() + sizeof kMagic,
                  m_document.Names().size(), m_document.RecordCount());
    }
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
    if (m_current + 1 >= m_document.RecordCount()) {
        return false;
    }
    const XmlBinElementReader& record = m_document.Record(++m_current);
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

bool XmlBinReader::StoppedAtDamage() const
{
    return m_damaged || (m_parser && m_parser->HasError() && !m_unopened) || depth > 0;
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
    XmlBinAttribute& out = m_scratch;
    if (m_parser) {
        const XmlBinTextAttribute& attribute = m_node.attributeList.At(i);
        out.type = XmlBinText;
        out.intValue = 0;
        out.floatValue = 0.0f;
        out.nameId = IdOfName(attribute.name.ToLower());
        out.text = attribute.value.Chars();
        out.textLength = attribute.value.Length();
        return out;
    }
    m_document.GetAttribute(m_current, i, out);
    return out;
}

void XmlBinReader::Close()
{
    Reset();
    scopes.Clear();
    text = WString();
    nodeType = 0;
    nameId = -1;
    attributeCount = 0;
}
