/*
 * Presents a data file as one sequence of nodes, whichever of two forms it has. Load and
 * LoadFromStream clear the previous document, then try the binary form, which is decoded at once
 * and closes the stream; otherwise an XMLParser is kept in m_parser, and its presence decides
 * which path reading and attribute access take. Both forms share m_names, where an id is an index:
 * binary ids come from the file, text ids are handed out as names are met. A name is announced
 * before any node or attribute carrying it reaches the caller.
 */
#include "framework/data/XmlBinReader.h"

#include "engine/config/Log.h"
#include "framework/core/CharClassTable.h"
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
    // Attributes are handed out in this one scratch object, and TextAttribute does not set the
    // table pointer again. Setting it once is enough because the reader cannot be copied and
    // m_names is cleared but stays the same object.
    m_scratch.names = &m_names;
}

XmlBinReader::~XmlBinReader() = default;

void XmlBinReader::OnNameRegistered(const String&, int32_t) {}

void XmlBinReader::Load(const String& path, bool inUserFolder)
{
    Reset();
    FileStream stream;
    try {
        // A ProgramError from the open is swallowed, so the load goes on to the parser's own Open,
        // whose result Opened() reports.
        stream.Open(path, inUserFolder);
    } catch (const ProgramError&) {
        stream.Close();
    }
    if (LoadBinary(stream)) {
        return;
    }
    m_parser = std::make_unique<XMLParser>();
    if (stream.IsOpen()) {
        // A text file is parsed from the stream already open: finding a file
        // costs more than reading it.
        m_parser->Attach(stream);
    } else {
        m_unopened = !m_parser->Open(path, inUserFolder);
    }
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

// Leaves scopes, nameCallbacks and the public node fields other than depth as they are, so
// callbacks also hear the names of the next document. Close clears the scopes and node fields too.
void XmlBinReader::Reset()
{
    depth = 0;
    m_parser.reset();
    m_document.Clear();
    m_current = -1;
    m_firstAttribute = m_nextAttribute = 0;
    m_damaged = false;
    m_unopened = false;
    m_textDamageLogged = false;
    m_elementsRead = 0;
    m_nameIds.Clear();
    m_elementNames.Clear();
    m_attributeNames.Clear();
    m_names.Clear();
}

// False, with the stream left where it was read to, when it holds no binary
// document.
bool XmlBinReader::LoadBinary(FileStream& stream)
{
    uint8_t magic[3] = {};
    // The magic must be followed by something: a file of just those three bytes is passed on as
    // text.
    if (stream.Remaining() <= 3) {
        return false;
    }
    stream.Read(magic, 3);
    if (std::memcmp(magic, kMagic, sizeof magic) != 0) {
        return false;
    }
    const String path = stream.Path();
    // The offset just past the magic. The local buffer below is freed and the stream closed before
    // this method returns, so whatever m_document needs later must be its own copy.
    const auto body = static_cast<size_t>(stream.Position());
    if (stream.IsOnMemory()) {
        TakeBinary(stream.Memory() + body, static_cast<size_t>(stream.Remaining()), path);
    } else {
        std::vector<uint8_t> bytes;
        if (stream.ReadAll(bytes)) {
            TakeBinary(bytes.data() + body, bytes.size() - body, path);
        } else {
            // The method still returns true here: the magic matched, so the text parser must not
            // be tried on the file.
            LogPrintf("XmlBin %s: the file could not be read whole", path.Chars());
            m_damaged = true;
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
    // Runs even when the load met damage, so the names read before it are registered. Each name
    // goes to the slot of its own id, and the callbacks run while later slots are still unfilled.
    for (const XmlBinDocument::NameEntry& entry : m_document.Names()) {
        m_names.At(entry.id) = entry.name;
        Announce(entry.name, entry.id);
    }
    if (damage != nullptr) {
        m_damaged = true;
        // The document counts its offset from the byte after the magic; adding 3 gives the place
        // in the file, so 20 is logged as 23.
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

// Expects the converted name in m_nameBytes and its hash in the argument. A new name takes the
// next index of m_names, and it is announced last, so that a callback can already look its id up.
// Elements and attributes share these ids.
int32_t XmlBinReader::IdOfName(uint32_t hash)
{
    int32_t id = m_nameIds.Find(m_nameBytes, hash, m_names);
    if (id >= 0) {
        return id;
    }
    id = m_names.Count();
    m_names.Add(String(m_nameBytes.data(), static_cast<int32_t>(m_nameBytes.size())));
    m_nameIds.Insert(id, hash);
    Announce(m_names.At(id), id);
    return id;
}

// Element names are lower-cased as 16-bit text, then narrowed to their low
// bytes.
char XmlBinReader::ElementNameByte(char16_t unit)
{
    const CharClassEntry& entry = CharClassTable::Lookup(unit);
    // The order matters: a unit above 0xFF that the table marks as upper case gives the low byte
    // of its lower-case form, not its own low byte.
    const char16_t lower = (entry.classBits & CharClassTable::Upper) != 0 ? entry.otherCase : unit;
    return static_cast<char>(lower & 0xFF);
}

// Attribute names are narrowed to their low bytes, then only A to Z are
// lower-cased.
char XmlBinReader::AttributeNameByte(char16_t unit)
{
    const auto byte = static_cast<char>(unit & 0xFF);
    // Since narrowing came first, the unit 0x0141 becomes 0x41, which is 'A', and ends as 'a'.
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : byte;
}

// The id of a name as written, found in cache before it is converted.
inline int32_t XmlBinReader::NameId(std::u16string_view name, XmlNameCache& cache,
                                    char (*toByte)(char16_t))
{
    // Elements and attributes need separate caches because one spelling can convert to different
    // bytes in each role.
    const int32_t id = cache.Find(name);
    return id >= 0 ? id : ConvertedNameId(name, cache, toByte);
}

int32_t XmlBinReader::ConvertedNameId(std::u16string_view name, XmlNameCache& cache,
                                      char (*toByte)(char16_t))
{
    m_nameBytes.resize(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        m_nameBytes[i] = toByte(name[i]);
    }
    const int32_t id = IdOfName(XmlNameIds::Hash(std::string_view(m_nameBytes)));
    // The key is the spelling as written: "Item" and "ITEM" take two cache entries but share one
    // id.
    cache.Insert(name, id);
    return id;
}

// When this returns false, the node fields still describe the last node read.
bool XmlBinReader::ReadTextNode()
{
    if (!m_parser->Parse()) {
        LogTextDamage();
        return false;
    }
    nodeType = m_parser->NodeType();
    spaceBefore = m_parser->SpaceBefore();
    const std::u16string_view name = m_parser->NodeName();
    m_elementsRead += nodeType == Start ? 1 : 0;
    if (nodeType == Start || nodeType == End) {
        // The end of the short form has the name of its start, the node just read.
        if (!m_parser->EndsShortForm()) {
            nameId = NameId(name, m_elementNames, ElementNameByte);
        }
        attributeCount = m_parser->AttributeCount();
        if (!text.IsEmpty()) {
            text = WString();
        }
        // A start counts as open and an end as closed already. With a scope pushed at depth 2, the
        // element's own end is still delivered and brings the depth to 1; the next Read then
        // returns false.
        depth += nodeType == Start ? 1 : -1;
        return true;
    }
    text = WString(name.data(), static_cast<int32_t>(name.size()));
    nameId = -1;
    attributeCount = 0;
    if (nodeType == Declaration && name == u"xml") {
        const std::u16string_view rest = m_parser->NodeDeclaration();
        const WString declaration =
            WString(rest.data(), static_cast<int32_t>(rest.size())).ToLower();
        // Looks anywhere in the lower-cased declaration, UTF-8 first; with neither name present
        // the parser's encoding stays as it was.
        if (declaration.FindString(WString(u"utf-8")) >= 0) {
            m_parser->SetEncoding(XmlDecoder::Utf8);
        } else if (declaration.FindString(WString(u"utf-16")) >= 0) {
            m_parser->SetEncoding(XmlDecoder::Utf16);
        }
    }
    return true;
}

// Once per document, as the binary form says its damage at the load. The
// parser ends a file cut between two tags without an error, so open elements
// are the only sign of that cut.
void XmlBinReader::LogTextDamage()
{
    // A file that could not be opened counts as empty, not damaged. Callers may call Read again
    // after it returned false, hence the flag.
    if (m_textDamageLogged || m_unopened || (!m_parser->HasError() && depth == 0)) {
        return;
    }
    m_textDamageLogged = true;
    const char* file = m_parser->FileName().Chars();
    if (m_parser->HasError()) {
        LogPrintf("XML %s: %s at line %d; the rest of the file is dropped, %d elements read", file,
                  m_parser->ErrorMessage().Chars(), m_parser->Line(), m_elementsRead);
    } else {
        LogPrintf("XML %s: the file ends at line %d, %d elements read and %d of them still open",
                  file, m_parser->Line(), m_elementsRead, depth);
    }
}

bool XmlBinReader::StoppedAtDamage() const
{
    // An open element alone makes this true, so in the middle of a document the answer means
    // nothing.
    return m_damaged || (m_parser && m_parser->HasError() && !m_unopened) || depth > 0;
}

void XmlBinReader::Skip()
{
    // Counts the start already read. After the start of a in <a><b/></a>, the count goes 2, 1, 0
    // and the loop stops on the end of a. A false Read stops it sooner.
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
    // Read copies a binary record's id unchecked, so the range is tested here.
    if (nameId < 0 || nameId >= m_names.Count()) {
        throw ProgramError("XmlBin name id outside the name table");
    }
    return m_names.At(nameId);
}

inline XmlBinAttribute& XmlBinReader::TextAttribute(int32_t i, int32_t nameId)
{
    const std::u16string_view value = m_parser->AttributeValue(i);
    XmlBinAttribute& out = m_scratch;
    out.type = XmlBinText;
    out.intValue = 0;
    out.floatValue = 0.0f;
    out.nameId = nameId;
    // An empty view may hold a null pointer, so the text is pointed at a literal instead.
    // Otherwise it points into the parser's data, uncopied.
    out.text = value.empty() ? u"" : value.data();
    out.textLength = static_cast<int32_t>(value.size());
    return out;
}

XmlBinAttribute& XmlBinReader::GetTextAttribute(int32_t i)
{
    // GetAttribute also sends bad indexes of binary documents here. This test must stay ahead of
    // the first use of m_parser, which is null for them.
    if (i < 0 || i >= attributeCount) {
        ThrowAttributeIndex();
    }
    const std::u16string_view name = m_parser->AttributeName(i);
    const int32_t id = m_attributeNames.Find(name);
    // The rest apart, so that the common case calls nothing.
    if (id < 0) {
        return TextAttributeOfNewName(i, name);
    }
    return TextAttribute(i, id);
}

void XmlBinReader::ThrowAttributeIndex()
{
    throw ProgramError("XmlBin attribute index out of range");
}

XmlBinAttribute& XmlBinReader::TextAttributeOfNewName(int32_t i, std::u16string_view name)
{
    return TextAttribute(i, ConvertedNameId(name, m_attributeNames, AttributeNameByte));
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
