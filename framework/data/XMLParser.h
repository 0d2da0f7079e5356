#pragma once

#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinTextNode.h"
#include "framework/data/XmlDecoder.h"
#include "framework/data/XmlTextSpan.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// The game's forgiving pull parser for XML text: one start tag, end tag, text
// run or declaration per Parse, over 16-bit units. Comments are skipped; it
// knows five predefined entities and two of its own, and no character
// references. After the first error it delivers nothing more.
//
// The input is read whole and decoded a run at a time into a buffer of units
// that keeps those of the node being read; the node's texts are built in that
// buffer over the units they were read from, and handed out as views that
// last until the next Parse or SetEncoding.
class XMLParser {
public:
    XMLParser();
    virtual ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // With inUserFolder the path is relative to the user data folder. Picks
    // the decoder from a byte-order signature unless SetEncoding was called.
    bool Open(const String& path, bool inUserFolder);
    // Takes the opened stream over (the stream is left empty) and starts as
    // Open. A stream over memory is read in place: the memory must outlive
    // the parsing.
    void Attach(FileStream& stream);
    // 1 UTF-8, 2 UTF-16 with signature, 3 UTF-16LE, 4 UTF-16BE, else 8-bit;
    // from the next unit on, and no more looking at signatures.
    void SetEncoding(int32_t kind);
    // False at the end of the input or at an error (then HasError). The node
    // is read through the accessors below.
    bool Parse();
    // The same, with the node copied into node's texts.
    bool Parse(XmlBinTextNode& node);

    int32_t NodeType() const { return m_type; }
    // The element path when the step began, names joined by '/'.
    std::u16string_view NodePath() const { return {m_path.data(), m_nodePathLength}; }
    // An element's or declaration's name, or a text node's content.
    std::u16string_view NodeName() const { return View(m_name); }
    // What follows a declaration's name.
    std::u16string_view NodeDeclaration() const { return View(m_declaration); }
    // Whether the node ends an element written in the short form (its start
    // tag closed by a slash), the node before being its start.
    bool EndsShortForm() const { return m_shortFormEnd; }
    // Whether white space, which texts drop at their ends, came right before
    // the node: the space between a text and the tag around it.
    bool SpaceBefore() const { return m_spaceBefore; }
    // In document order; a repeated name is listed each time, with its last value.
    int32_t AttributeCount() const { return static_cast<int32_t>(m_order.size()); }
    std::u16string_view AttributeName(int32_t i) const { return View(ListedEntry(i).name); }
    std::u16string_view AttributeValue(int32_t i) const
    {
        Span value = ListedEntry(i).value;
        // Earlier listings of the name whose closing slash came off its value
        // still show the slash.
        const bool earlier = m_order[static_cast<size_t>(i)] == m_slashDroppedEntry &&
                             static_cast<size_t>(i) + 1 < m_order.size();
        value.Grow(earlier ? 1 : 0);
        return View(value);
    }

    // Replaces &lt; &amp; &gt; &quot; &apos; &nbsp; (a space) and &cr; (a line
    // feed); an unknown name becomes a lone '&'; a '&' with no later ';' stays.
    static WString DecodeEntity(const WString& text);

    bool HasError() const { return m_error; }
    const String& ErrorMessage() const { return m_errorMessage; }
    int32_t Line() const { return m_line; }
    const String& FileName() const { return m_fileName; }

private:
    enum class Step { Next, Complete, Fail };

    using Span = xmltext::Span;
    // One attribute name with its (last) value.
    struct Entry {
        Span name;
        Span value;
        uint32_t key = 0; // hash of the 8-bit name, once entries are indexed
    };

    std::u16string_view View(Span span) const
    {
        return {m_units.get() + span.start, span.Length()};
    }
    const Entry& ListedEntry(int32_t i) const { return m_entries[m_order[static_cast<size_t>(i)]]; }

    bool TakeBytes(FileStream& stream);
    void Start();
    bool Refill();
    void MakeRoom(size_t units);
    size_t FindDecodedBytes(size_t units);

    void BeginNode();
    Step ReadNode();
    Step ReadTag();
    Step ReadStartTag();
    Step ReadEndTag();
    size_t QuickAttribute(size_t at, int32_t& lines, bool& repeated);
    Step EndOfInput();
    Step Handle(char16_t unit);
    Step HandleMarkup(char16_t unit);
    Step HandleComment(char16_t unit);
    Step HandleDeclaration(char16_t unit);
    Step Ordinary(char16_t unit);
    Step OrdinaryInStart(char16_t unit);
    void Append(Span& span, char16_t unit);
    void AppendRun(Span& span);
    void TakeRun(Span& span, size_t until);
    void SkipSpaces();
    Step FinishStart();
    Step CloseStartTag(bool slash, bool plainName);
    Step FinishEnd();
    Step FailEnd(std::u16string_view component);
    void CompleteNode();
    void AddPending();
    void AddAttribute(Span name, Span value);
    void AddEntry(Span name, Span value, int32_t entry);
    void DecodeEntities(Span& span);
    void ClearEntries();
    int32_t FindEntry(Span name);
    int32_t SearchEntry(Span name) const;
    int32_t FindIndexedEntry(Span name) const;
    void IndexEntry(uint32_t entry);
    uint32_t Key(Span name) const;
    uint64_t NameBit(Span name) const;
    bool SameName(Span a, Span b) const;
    bool SameLowBytes(uint32_t a, uint32_t b, uint32_t length) const;
    Step EndSelfClosed();
    void PushBackEndTag();
    void AppendToPath(Span name);
    Step Fail(const char* message);
    Step Fail(const String& message);

    String m_fileName;
    String m_errorMessage;
    bool m_error = false;
    int32_t m_line = 1;

    // The input bytes: owned when read from a file, else the stream's memory.
    FileStream m_stream;
    std::vector<uint8_t> m_owned;
    const uint8_t* m_bytes = nullptr;
    size_t m_size = 0;
    size_t m_bytesDecoded = 0;
    XmlDecoder m_decoder;
    bool m_encodingSet = false;
    // Where the last run started, to find the bytes of a unit again when the
    // decoder changes.
    XmlDecoder m_runDecoder;
    size_t m_runUnit = 0;
    size_t m_runByte = 0;
    XmlDecoder::Stop m_stop = XmlDecoder::Stop::None;

    // Decoded units: [0, m_end) with a 0 after them. Units before m_read have
    // been read; those between m_read and m_delivered are read again (pushed
    // back); node texts are built over units already read. Units before
    // m_nodeStart, where the node being read began, make room for new ones.
    std::unique_ptr<char16_t[]> m_units;
    size_t m_capacity = 0; // the 0 after the units included
    size_t m_nodeStart = 0;
    size_t m_end = 0;
    size_t m_read = 0;
    size_t m_delivered = 0;
    // A start tag closed by a slash: the next Parse delivers its end tag
    // first, named as the start tag was, entities not yet decoded.
    bool m_endTagPending = false;
    Span m_selfClosed;
    bool m_selfClosedPlain = false;
    bool m_shortFormEnd = false;

    // The current path; its storage never shrinks, so that a node's path
    // stays readable after the path is cut.
    std::vector<char16_t> m_path;
    size_t m_pathLength = 0;
    size_t m_nodePathLength = 0;

    // The node being read.
    int32_t m_type = XmlBinTextNode::None;
    Span m_name; // element or declaration name, or the text
    Span m_declaration;
    Span m_pendingName;
    Span m_pendingValue;
    int32_t m_lastEntry = -1;
    uint32_t m_slashDroppedEntry = UINT32_MAX;
    bool m_inQuote = false;
    bool m_wordBreak = false;
    bool m_spaceBefore = false;
    bool m_spaceAfterText = false; // the last text ended in white space
    bool m_attributesStarted = false;
    bool m_inValue = false;
    bool m_valueClosed = false;
    std::vector<Entry> m_entries;  // one per distinct 8-bit name
    std::vector<uint32_t> m_order; // entries in document order, "/" left out
    // Entries by key once a tag has many attributes; -1 marks a free slot.
    std::vector<int32_t> m_entryIndex;
    bool m_indexed = false;
    uint64_t m_namesMet = 0; // the entries' NameBit
};
