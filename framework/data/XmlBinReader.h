#pragma once

#include "framework/core/Array.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/CallbackList.h"
#include "framework/data/XmlBinAttribute.h"
#include "framework/data/XmlBinDocument.h"
#include "framework/data/XmlNameCache.h"
#include "framework/data/XmlNameIds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class FileStream;
class XMLParser;

// The pull reader of every structured data file: the binary XmlBin form
// (starting with the bytes "BIN") or XML text, told apart by the first three
// bytes. Names come as ids into the name table; a derived reader learns the
// ids of its names in OnNameRegistered.
//
// A damaged binary document never throws: the load stops at the damage,
// logs it, and keeps the names and whole element records read before it.
class XmlBinReader {
public:
    enum NodeType : int32_t { Start = 1, End = 2, Text = 3, Declaration = 4 };

    XmlBinReader();
    virtual ~XmlBinReader();
    XmlBinReader(const XmlBinReader&) = delete;
    XmlBinReader& operator=(const XmlBinReader&) = delete;

    // Called once for each name registered, before nameCallbacks.
    virtual void OnNameRegistered(const String& name, int32_t id);
    // A file that cannot be opened reads as an empty document.
    virtual void Load(const String& path, bool inUserFolder);
    // False after a Load whose file could not be opened (missing, a folder,
    // too large to read).
    bool Opened() const { return !m_unopened; }
    // A binary document consumes the stream (it is closed); a text one is
    // rewound and taken over by the parser.
    virtual void LoadFromStream(FileStream& stream);

    // The next node within the innermost pushed scope; false at the end of
    // the document, at a text parse error, and once the scope has been left.
    bool Read()
    {
        if (scopes.Count() > 0 && depth < scopes.ElementAt(scopes.Count() - 1)) {
            return false;
        }
        if (m_parser) {
            return ReadTextNode();
        }
        if (m_current + 1 >= m_document.RecordCount()) {
            return false;
        }
        const XmlBinElementReader& record = m_document.Record(++m_current);
        m_firstAttribute = m_nextAttribute;
        m_nextAttribute += record.attributeCount;
        nameId = record.nameId;
        attributeCount = record.attributeCount;
        nodeType = Start + record.endFlag;
        depth += 1 - 2 * record.endFlag;
        return true;
    }
    // Reads past the element whose start was just read, its end included.
    void Skip();
    // "" for a node without a name; an id outside the table is a ProgramError.
    String GetName() const;
    // Attribute i of the current element; i must be below attributeCount. The
    // next call overwrites the attribute returned; a text document's texts
    // last until the next Read, a binary one's as long as the reader.
    XmlBinAttribute& GetAttribute(int32_t i)
    {
        if (m_parser || static_cast<uint32_t>(i) >= static_cast<uint32_t>(attributeCount)) {
            return GetTextAttribute(i);
        }
        m_document.GetAttribute(m_firstAttribute + static_cast<uint32_t>(i), m_scratch);
        return m_scratch;
    }

    // Reads stay inside the element just started until PopScope.
    void PushScope() { scopes.Add(depth); }
    void PopScope() { scopes.RemoveAt(scopes.Count() - 1); }
    void FreeBuffer() { scopes.Clear(); }
    void Close();

    const Array<String>& Names() const { return m_names; }
    // Whether the id names this name; false for an id outside the table.
    bool IsName(int32_t id, const String& name) const
    {
        return id >= 0 && id < m_names.Count() && m_names.At(id) == name;
    }
    bool IsText() const { return m_parser != nullptr; }
    // After Read has returned false at the end of the document: whether the
    // document stopped short of its end, at damage in the binary form, at a
    // parse error of the text form or with elements still open.
    bool StoppedAtDamage() const;

    // The current node, read directly by the data readers.
    int32_t nodeType = 0;
    int32_t nameId = -1; // -1 for text and declarations
    int32_t attributeCount = 0;
    int32_t depth = 0; // elements open
    WString text;      // a text node's content or a declaration's name
    // Text form: white space came right before the node (a text's own ends
    // are trimmed). Always false in the binary form.
    bool spaceBefore = false;
    Array<int32_t> scopes; // depths pushed by callers

    CallbackList<const String&, int32_t> nameCallbacks;

private:
    bool LoadBinary(FileStream& stream);
    void TakeBinary(const uint8_t* bytes, size_t size, const String& path);
    void Reset();
    bool ReadTextNode();
    void LogTextDamage();
    XmlBinAttribute& GetTextAttribute(int32_t i);
    [[noreturn, gnu::noinline]] static void ThrowAttributeIndex();
    [[gnu::noinline]] XmlBinAttribute& TextAttributeOfNewName(int32_t i, std::u16string_view name);
    XmlBinAttribute& TextAttribute(int32_t i, int32_t nameId);
    static char ElementNameByte(char16_t unit);
    static char AttributeNameByte(char16_t unit);
    int32_t NameId(std::u16string_view name, XmlNameCache& cache, char (*toByte)(char16_t));
    int32_t ConvertedNameId(std::u16string_view name, XmlNameCache& cache,
                            char (*toByte)(char16_t));
    // The id of the 8-bit name in m_nameBytes, registered when it is new.
    int32_t IdOfName(uint32_t hash);
    void Announce(const String& name, int32_t id);

    std::unique_ptr<XMLParser> m_parser;
    XmlBinAttribute m_scratch;
    XmlBinDocument m_document;
    int32_t m_current = -1;
    // Binary documents: the current record's first attribute and the next's.
    uint32_t m_firstAttribute = 0;
    uint32_t m_nextAttribute = 0;
    bool m_damaged = false;
    bool m_unopened = false;
    bool m_textDamageLogged = false;
    int32_t m_elementsRead = 0; // text documents: starts read so far
    // Text documents: the ids of the names met so far, and of the names as
    // written.
    XmlNameIds m_nameIds;
    XmlNameCache m_elementNames;
    XmlNameCache m_attributeNames;
    std::string m_nameBytes;
    Array<String> m_names;
};
