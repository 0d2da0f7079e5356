#include "framework/data/XMLParser.h"

#include "framework/core/ProgramError.h"
#include "framework/data/XmlNameIds.h"
#include "framework/data/XmlTextScan.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Units decoded per run: few enough that decoding them again after a change
// of encoding costs little.
constexpr size_t kRunUnits = 16384;
// Units the buffer first holds: a few runs, so that it stays in the
// processor's cache however long the input.
constexpr size_t kBufferUnits = 4 * kRunUnits;
// Tags with more attributes than this find repeated names by hash.
constexpr size_t kListedSearch = 16;
constexpr size_t kFirstIndexSlots = 64;

String Narrow(std::u16string_view units)
{
    String narrow('\0', static_cast<int32_t>(units.size()));
    for (size_t i = 0; i < units.size(); ++i) {
        *narrow.CharAt(static_cast<int32_t>(i)) = static_cast<char>(units[i] & 0xFF);
    }
    return narrow;
}

WString Wide(std::u16string_view units)
{
    return WString(units.data(), static_cast<int32_t>(units.size()));
}

char16_t EntityUnit(std::u16string_view name)
{
    static constexpr struct {
        std::u16string_view name;
        char16_t unit;
    } kEntities[] = {{u"lt", '<'},    {u"amp", '&'},  {u"gt", '>'}, {u"quot", '"'},
                     {u"apos", '\''}, {u"nbsp", ' '}, {u"cr", '\n'}};
    for (const auto& entity : kEntities) {
        if (name == entity.name) {
            return entity.unit;
        }
    }
    return '&';
}

// Decodes the entities of text over itself; the decoded length.
size_t DecodeEntitiesInPlace(char16_t* text, size_t length)
{
    size_t to = 0;
    size_t i = 0;
    // Where the next ';' after i is, once looked for; length when there is none.
    size_t semicolon = 0;
    while (i < length) {
        if (text[i] != '&') {
            text[to++] = text[i++];
            continue;
        }
        if (semicolon <= i) {
            semicolon = i + 1;
            while (semicolon < length && text[semicolon] != ';') {
                ++semicolon;
            }
        }
        if (semicolon == length) {
            // No later ';': this '&' and everything after it stay as they are.
            std::memmove(text + to, text + i, (length - i) * sizeof(char16_t));
            return to + length - i;
        }
        const char16_t unit = EntityUnit(std::u16string_view(text + i + 1, semicolon - i - 1));
        text[to++] = unit;
        i = semicolon + 1;
    }
    return to;
}

} // namespace

XMLParser::XMLParser() = default;

XMLParser::~XMLParser() = default;

bool XMLParser::Open(const String& path, bool inUserFolder)
{
    FileStream stream;
    try {
        stream.Open(path, inUserFolder);
    } catch (const ProgramError&) {
        stream.Close();
    }
    if (!stream.IsOpen() || !TakeBytes(stream)) {
        m_error = true;
        m_errorMessage = String("Unable to open file ") + path;
        return false;
    }
    Start();
    m_fileName = path;
    return true;
}

void XMLParser::Attach(FileStream& stream)
{
    const String path = stream.Path();
    const bool taken = TakeBytes(stream);
    Start();
    m_fileName = path;
    if (!taken) {
        Fail(String("Unable to open file ") + path);
    }
}

// The whole input: a stream over memory is read where it is, a file is read
// into the parser and closed.
bool XMLParser::TakeBytes(FileStream& stream)
{
    m_owned.clear();
    m_bytes = nullptr;
    m_size = 0;
    if (stream.IsOnMemory()) {
        m_bytes = stream.Memory();
        m_size = static_cast<size_t>(stream.Size());
        m_stream = std::move(stream);
        return true;
    }
    const bool whole = stream.ReadAll(m_owned);
    stream.Close();
    if (!whole) {
        return false;
    }
    m_bytes = m_owned.data();
    m_size = m_owned.size();
    return true;
}

void XMLParser::SetEncoding(int32_t kind)
{
    m_encodingSet = true;
    XmlDecoder changed = m_decoder;
    changed.SetKind(kind);
    if (!m_units || changed.Kind() == m_decoder.Kind()) {
        m_decoder.SetKind(kind);
        return;
    }
    // Units decoded ahead of the reading were decoded the old way.
    const size_t delivered = std::max(m_delivered, m_read);
    if (delivered < m_end) {
        m_bytesDecoded = FindDecodedBytes(delivered);
        m_end = delivered;
        m_units[m_end] = 0;
    }
    m_stop = XmlDecoder::Stop::None;
    m_decoder.SetKind(kind);
}

// Looks for a byte-order signature, then starts reading at the beginning.
void XMLParser::Start()
{
    if (!m_encodingSet && m_size >= 2) {
        const uint8_t* head = m_bytes;
        if ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF)) {
            m_decoder.SetKind(XmlDecoder::Utf16);
        } else if (m_size > 2 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
            m_decoder.SetKind(XmlDecoder::Utf8);
        }
    }
    m_decoder.Restart();
    m_stop = XmlDecoder::Stop::None;
    m_bytesDecoded = 0;
    // Every unit takes at least one byte, so the units never outnumber the
    // bytes; one more holds the 0 after them.
    m_capacity = std::min(m_size, kBufferUnits) + 1;
    m_units = std::make_unique_for_overwrite<char16_t[]>(m_capacity);
    m_units[0] = 0;
    m_end = m_read = m_delivered = m_nodeStart = 0;
    m_endTagPending = false;
    m_pathLength = m_nodePathLength = 0;
    m_line = 1;
    m_error = false;
    m_errorMessage = String();
    BeginNode();
}

bool XMLParser::Refill()
{
    if (m_stop != XmlDecoder::Stop::None) {
        return false;
    }
    m_delivered = std::max(m_delivered, m_read);
    // The bytes left give at most as many units.
    const size_t wanted = std::min(kRunUnits, m_size - m_bytesDecoded);
    if (m_capacity - 1 - m_end < wanted) {
        MakeRoom(wanted);
    }
    m_runDecoder = m_decoder;
    m_runUnit = m_end;
    m_runByte = m_bytesDecoded;
    const size_t room = m_capacity - 1 - m_end;
    const XmlDecoder::Run run = m_decoder.Decode(m_bytes + m_bytesDecoded, m_size - m_bytesDecoded,
                                                 m_units.get() + m_end, std::min(kRunUnits, room));
    m_end += run.units;
    m_bytesDecoded += run.bytes;
    m_stop =
        run.units == 0 && run.stop == XmlDecoder::Stop::None ? XmlDecoder::Stop::End : run.stop;
    m_units[m_end] = 0;
    return run.units > 0;
}

// Room for units more: the units before the node being read, which nothing
// reads again, are dropped, and the buffer grows when the node's own leave
// too little.
void XMLParser::MakeRoom(size_t units)
{
    const size_t drop = m_nodeStart;
    const size_t keep = m_end - drop;
    if (keep + units + 1 > m_capacity) {
        m_capacity = std::max(2 * m_capacity, keep + units + 1);
        auto grown = std::make_unique_for_overwrite<char16_t[]>(m_capacity);
        std::copy(m_units.get() + drop, m_units.get() + m_end, grown.get());
        m_units = std::move(grown);
    } else {
        std::memmove(m_units.get(), m_units.get() + drop, keep * sizeof(char16_t));
    }
    m_end -= drop;
    m_read -= drop;
    m_delivered -= drop;
    m_nodeStart = 0;
    // The node's texts move with their units; an empty one is left nowhere.
    const auto move = [drop](Span& span) {
        span.start = span.Length() > 0 ? span.start - static_cast<uint32_t>(drop) : 0;
    };
    for (Span* span : {&m_name, &m_declaration, &m_pendingName, &m_pendingValue}) {
        move(*span);
    }
    for (Entry& entry : m_entries) {
        move(entry.name);
        move(entry.value);
    }
}

// The bytes that the first units took, found by decoding the last run again
// up to them; leaves the decoder as it stood after them.
size_t XMLParser::FindDecodedBytes(size_t units)
{
    XmlDecoder decoder = m_runDecoder;
    std::vector<char16_t> scratch(units - m_runUnit + 1);
    const XmlDecoder::Run run =
        decoder.Decode(m_bytes + m_runByte, m_size - m_runByte, scratch.data(), units - m_runUnit);
    m_decoder = decoder;
    return m_runByte + run.bytes;
}

bool XMLParser::Parse()
{
    if (m_error || !m_units) {
        return false;
    }
    m_spaceBefore = m_spaceAfterText;
    m_spaceAfterText = false;
    for (;;) {
        BeginNode();
        m_shortFormEnd = m_endTagPending;
        if ((m_endTagPending ? EndSelfClosed() : ReadNode()) == Step::Fail) {
            return false;
        }
        CompleteNode();
        if (m_type != XmlBinTextNode::Comment) {
            return true;
        }
    }
}

bool XMLParser::Parse(XmlBinTextNode& node)
{
    const bool parsed = Parse();
    node.Reset(Wide(NodePath()));
    node.type = m_type;
    if (!parsed) {
        return false;
    }
    node.name = Wide(NodeName());
    node.declaration = Wide(NodeDeclaration());
    for (const Entry& entry : m_entries) {
        node.attributes.Insert(Narrow(View(entry.name)), Wide(View(entry.value)));
    }
    for (int32_t i = 0; i < AttributeCount(); ++i) {
        node.attributeList.Add(
            XmlBinTextAttribute{Narrow(AttributeName(i)), Wide(AttributeValue(i))});
    }
    node.attributeCount = AttributeCount();
    return true;
}

[[gnu::always_inline]] inline void XMLParser::BeginNode()
{
    m_type = XmlBinTextNode::None;
    m_nodePathLength = m_pathLength;
    m_name = m_declaration = m_pendingName = m_pendingValue = Span{};
    m_slashDroppedEntry = UINT32_MAX;
    m_inQuote = m_wordBreak = m_attributesStarted = m_inValue = m_valueClosed = false;
    ClearEntries();
}

inline void XMLParser::ClearEntries()
{
    m_entries.clear();
    m_order.clear();
    m_lastEntry = -1;
    m_indexed = false;
    m_namesMet = 0;
}

XMLParser::Step XMLParser::ReadNode()
{
    m_nodeStart = m_read;
    for (;;) {
        if (m_read == m_end && !Refill()) {
            return EndOfInput();
        }
        const char16_t unit = m_units[m_read++];
        if (unit == '\n') {
            ++m_line;
        }
        if (m_type == XmlBinTextNode::None) {
            // The white space between nodes and the tags in their common
            // forms are taken at once.
            if (xmltext::IsAsciiSpace(unit)) {
                m_spaceBefore = true;
                SkipSpaces();
                continue;
            }
            if (unit == '<') {
                if (const Step step = ReadTag(); step != Step::Next) {
                    return step;
                }
            }
        }
        const Step step = Handle(unit);
        if (step != Step::Next) {
            return step;
        }
    }
}

// A tag in one of the common forms, read at once: an end tag, or a start tag
// whose attributes are all name="value" apart by white space, all within the
// units decoded so far. The node is the same as read unit by unit; anything
// else is left to that (Next), with nothing changed.
inline XMLParser::Step XMLParser::ReadTag()
{
    return m_read < m_end && m_units[m_read] == '/' ? ReadEndTag() : ReadStartTag();
}

XMLParser::Step XMLParser::ReadStartTag()
{
    const char16_t* units = m_units.get();
    bool entities = false;
    size_t at = xmltext::NameEnd(units, m_read, m_end, entities);
    const Span name = Span::Of(m_read, at - m_read, entities);
    if (name.Length() == 0 || units[m_read] == '?' ||
        (name.Length() == 3 && View(name) == u"!--")) {
        return Step::Next;
    }
    int32_t lines = 0;
    bool slash = false;
    bool valueSlash = false;
    bool afterValue = false;
    bool repeated = false;
    while (at < m_end && units[at] != '>') {
        if (afterValue && units[at] == '/') {
            // It joins the value, and comes off it again as the closing slash.
            slash = valueSlash = true;
            at = at + 1 < m_end && units[at + 1] == '>' ? at + 1 : m_end;
            continue;
        }
        // Mostly one space: the unit after it is there, the 0 after the
        // units at the latest.
        const size_t spaces = units[at] == ' ' && units[at + 1] > ' '
                                  ? at + 1
                                  : xmltext::SpacesEnd(units, at, m_end, lines);
        if (spaces == at) {
            at = m_end;
            break;
        }
        at = spaces;
        afterValue = false;
        if (at >= m_end || units[at] == '>') {
            continue;
        }
        if (units[at] == '/' && at + 1 < m_end && units[at + 1] == '>') {
            slash = true;
            ++at;
            continue;
        }
        at = QuickAttribute(at, lines, repeated);
        afterValue = true;
    }
    // A last attribute named as an earlier one would keep the slash that
    // joined its value on the earlier listings, which only reading unit by
    // unit gives.
    if (at >= m_end || (valueSlash && repeated)) {
        ClearEntries();
        return Step::Next;
    }
    // Only now that the tag is read: undone, the units are read again.
    for (Entry& entry : m_entries) {
        DecodeEntities(entry.value);
    }
    m_line += lines;
    m_read = at + 1;
    m_type = XmlBinTextNode::Start;
    m_name = name;
    return CloseStartTag(slash, true);
}

// name="value" at units[at], added to the node's attributes (its value's
// entities not yet decoded): where it ends, or m_end when it is not one or its
// name holds entities. Repeated tells whether the name was met before.
[[gnu::always_inline]] inline size_t XMLParser::QuickAttribute(size_t at, int32_t& lines,
                                                               bool& repeated)
{
    const char16_t* units = m_units.get();
    const size_t nameStart = at;
    bool nameEntities = false;
    at = xmltext::NameEnd(units, at, m_end, nameEntities);
    if (nameEntities || at == nameStart || m_end - at < 2 || units[at] != '=' ||
        units[at + 1] != '"') {
        return m_end;
    }
    const size_t valueStart = at + 2;
    bool valueEntities = false;
    int32_t valueLines = 0;
    at = xmltext::QuotedEnd(units, valueStart, m_end, valueLines, valueEntities);
    if (at >= m_end || units[at] != '"') {
        return m_end;
    }
    lines += valueLines;
    const Span name = Span::Of(nameStart, valueStart - 2 - nameStart, false);
    const int32_t entry = FindEntry(name);
    repeated = entry >= 0;
    AddEntry(name, Span::Of(valueStart, at - valueStart, valueEntities), entry);
    return at + 1;
}

XMLParser::Step XMLParser::ReadEndTag()
{
    const char16_t* units = m_units.get();
    const size_t nameStart = m_read + 1;
    bool entities = false;
    const size_t nameEnd = xmltext::NameEnd(units, nameStart, m_end, entities);
    int32_t lines = 0;
    const size_t at = xmltext::SpacesEnd(units, nameEnd, m_end, lines);
    if (nameEnd == nameStart || at >= m_end || units[at] != '>') {
        return Step::Next;
    }
    m_line += lines;
    m_read = at + 1;
    m_type = XmlBinTextNode::End;
    m_name = Span::Of(nameStart, nameEnd - nameStart, entities);
    return FinishEnd();
}

XMLParser::Step XMLParser::EndOfInput()
{
    if (m_stop == XmlDecoder::Stop::Invalid) {
        Fail("Illegal Character");
    }
    if (m_type != XmlBinTextNode::None) {
        Fail("Unexpected End of File");
    }
    return Step::Fail;
}

XMLParser::Step XMLParser::Handle(char16_t unit)
{
    if (m_type == XmlBinTextNode::Comment) {
        return HandleComment(unit);
    }
    if (m_type == XmlBinTextNode::Declaration) {
        return HandleDeclaration(unit);
    }
    if (unit == '"') {
        m_inQuote = !m_inQuote;
        m_valueClosed = m_valueClosed || !m_inQuote;
        const bool inTag = m_type == XmlBinTextNode::Start || m_type == XmlBinTextNode::End;
        return inTag ? Step::Next : Ordinary(unit);
    }
    return m_inQuote ? Ordinary(unit) : HandleMarkup(unit);
}

XMLParser::Step XMLParser::HandleMarkup(char16_t unit)
{
    int32_t& type = m_type;
    if (unit == '<') {
        if (type == XmlBinTextNode::Text) {
            // Read again as the start of the next node.
            m_delivered = std::max(m_delivered, m_read);
            --m_read;
            m_spaceAfterText = m_wordBreak;
            return Step::Complete;
        }
        if (type == XmlBinTextNode::None) {
            type = XmlBinTextNode::Start;
            return Step::Next;
        }
        return Fail("Unexpected '<'");
    }
    if (unit == '>') {
        if (type == XmlBinTextNode::Start) {
            return FinishStart();
        }
        if (type == XmlBinTextNode::End) {
            return FinishEnd();
        }
        return Fail("Unexpected '>'");
    }
    if (type == XmlBinTextNode::Start && m_name.Length() == 0 && (unit == '/' || unit == '?')) {
        type = unit == '/' ? XmlBinTextNode::End : XmlBinTextNode::Declaration;
        return Step::Next;
    }
    if (xmltext::IsSpace(unit)) {
        m_wordBreak = m_wordBreak || m_name.Length() > 0;
        m_spaceBefore = m_spaceBefore || type == XmlBinTextNode::None;
        if (type == XmlBinTextNode::Start && View(m_name) == u"!--") {
            type = XmlBinTextNode::Comment;
            return Step::Next;
        }
        SkipSpaces();
        return Step::Next;
    }
    if (unit < 0x21) {
        return Fail("Illegal Character");
    }
    return Ordinary(unit);
}

// A comment runs up to "-->"; its text is dropped.
XMLParser::Step XMLParser::HandleComment(char16_t unit)
{
    Append(m_declaration, unit);
    if (unit == '>') {
        const std::u16string_view text = View(m_declaration);
        if (text.size() >= 3 && text.substr(text.size() - 3) == u"-->") {
            m_declaration.Grow(-3);
            return Step::Complete;
        }
        return Step::Next;
    }
    size_t until = m_read;
    while (until < m_end && m_units[until] != '>') {
        m_line += m_units[until] == '\n' ? 1 : 0;
        ++until;
    }
    TakeRun(m_declaration, until);
    return Step::Next;
}

// The name runs up to the first white space, the rest up to "?>" is the
// declaration text.
XMLParser::Step XMLParser::HandleDeclaration(char16_t unit)
{
    Span& span = m_declaration.Length() == 0 && !xmltext::IsCSpace(unit) ? m_name : m_declaration;
    Append(span, unit);
    if (unit == '>' && span.Length() >= 2 && m_units[span.start + span.Length() - 2] == '?') {
        span.Grow(-2);
        return Step::Complete;
    }
    return Step::Next;
}

XMLParser::Step XMLParser::Ordinary(char16_t unit)
{
    if (m_type == XmlBinTextNode::None) {
        m_type = XmlBinTextNode::Text;
    }
    if (m_type == XmlBinTextNode::Start) {
        return OrdinaryInStart(unit);
    }
    // Runs of white space in text and end tags become one space.
    if (m_wordBreak) {
        m_units[m_name.start + m_name.Length()] = ' ';
        m_name.Grow(1);
        m_wordBreak = false;
    }
    Append(m_name, unit);
    AppendRun(m_name);
    return Step::Next;
}

XMLParser::Step XMLParser::OrdinaryInStart(char16_t unit)
{
    if (m_wordBreak) {
        if (!m_attributesStarted) {
            m_attributesStarted = true;
            m_inValue = false;
        } else if (m_inValue ? m_pendingValue.Length() > 0 || m_valueClosed : unit != '=') {
            AddPending();
            m_inValue = false;
        }
        m_wordBreak = false;
    }
    Span* span = &m_name;
    if (m_attributesStarted) {
        if (unit == '=') {
            m_inValue = true;
            m_valueClosed = false;
            return Step::Next;
        }
        span = m_inValue ? &m_pendingValue : &m_pendingName;
    }
    Append(*span, unit);
    AppendRun(*span);
    return Step::Next;
}

// The unit just read joins the span. Texts are built over the units they are
// read from: a span never reaches past the unit being read.
void XMLParser::Append(Span& span, char16_t unit)
{
    if (span.Length() == 0) {
        span.start = static_cast<uint32_t>(m_read - 1);
    }
    m_units[span.start + span.Length()] = unit;
    span.Grow(1);
    span.MarkEntities(unit == '&');
}

// The units that follow and would each only join the span join it at once.
void XMLParser::AppendRun(Span& span)
{
    int32_t lines = 0;
    bool entities = span.Entities();
    const size_t until = m_inQuote
                             ? xmltext::QuotedEnd(m_units.get(), m_read, m_end, lines, entities)
                             : xmltext::NameEnd(m_units.get(), m_read, m_end, entities);
    span.MarkEntities(entities);
    m_line += lines;
    TakeRun(span, until);
}

void XMLParser::TakeRun(Span& span, size_t until)
{
    const size_t count = until - m_read;
    if (count == 0) {
        return;
    }
    if (span.Length() == 0) {
        span.start = static_cast<uint32_t>(m_read);
    }
    char16_t* to = m_units.get() + span.start + span.Length();
    if (to != m_units.get() + m_read) {
        std::memmove(to, m_units.get() + m_read, count * sizeof(char16_t));
    }
    span.Grow(static_cast<int64_t>(count));
    m_read = until;
}

// More white space changes nothing once one unit of it has been taken.
inline void XMLParser::SkipSpaces()
{
    m_read = xmltext::SpacesEnd(m_units.get(), m_read, m_end, m_line);
}

XMLParser::Step XMLParser::FinishStart()
{
    m_valueClosed = false;
    const bool slash = View(m_pendingName) == u"/";
    if (slash) {
        m_pendingName = Span{};
    } else if (m_pendingName.Length() > 0) {
        AddPending();
    }
    return CloseStartTag(slash, false);
}

// A pending attribute named "/" closes the tag; else, without attributes the
// name, with them the last attribute's value, may end with the slash that
// closes it. A plain name is known to hold only units an end tag may name.
XMLParser::Step XMLParser::CloseStartTag(bool slash, bool plainName)
{
    bool selfClosing = slash;
    if (!selfClosing) {
        Span& tail = m_lastEntry < 0 ? m_name : m_entries[static_cast<size_t>(m_lastEntry)].value;
        selfClosing = tail.Length() > 0 && m_units[tail.start + tail.Length() - 1] == '/';
        if (selfClosing) {
            tail.Grow(-1);
            m_slashDroppedEntry = static_cast<uint32_t>(m_lastEntry);
        }
    }
    if (selfClosing) {
        m_endTagPending = true;
        m_selfClosed = m_name;
        m_selfClosedPlain = plainName;
    }
    AppendToPath(m_name);
    return Step::Complete;
}

XMLParser::Step XMLParser::FinishEnd()
{
    // Most ends close the whole name the path ends with, after a '/' or from
    // its start: when that name holds no '/', it is the last component.
    const size_t length = m_name.Length();
    if (length > 0 && length <= m_pathLength) {
        const size_t start = m_pathLength - length;
        if ((start == 0 || m_path[start - 1] == '/') &&
            xmltext::SameWithoutSlash({m_path.data() + start, length}, View(m_name))) {
            m_pathLength = start > 0 ? start - 1 : 0;
            return Step::Complete;
        }
    }
    size_t componentStart = m_pathLength;
    while (componentStart > 0 && m_path[componentStart - 1] != '/') {
        --componentStart;
    }
    if (m_pathLength == 0) {
        return Fail("Unexpected End");
    }
    const std::u16string_view component(m_path.data() + componentStart,
                                        m_pathLength - componentStart);
    if (!xmltext::Same(component, View(m_name))) {
        return FailEnd(component);
    }
    m_pathLength = componentStart > 0 ? componentStart - 1 : 0;
    return Step::Complete;
}

// Kept apart so that the message's building does not weigh on every end.
[[gnu::noinline]] XMLParser::Step XMLParser::FailEnd(std::u16string_view component)
{
    return Fail(String("End '") + Narrow(View(m_name)) + String("' Doesn't Match Start '") +
                Narrow(component) + String("'"));
}

void XMLParser::AppendToPath(Span name)
{
    const size_t needed = m_pathLength + 1 + name.Length();
    if (m_path.size() < needed) {
        m_path.resize(std::max(needed, 2 * m_path.size()));
    }
    if (m_pathLength > 0) {
        m_path[m_pathLength++] = '/';
    }
    const std::u16string_view units = View(name);
    std::copy(units.begin(), units.end(),
              m_path.begin() + static_cast<std::ptrdiff_t>(m_pathLength));
    m_pathLength += units.size();
}

// The end node of the element whose start tag closed with a slash, as if
// "</name>" came next. The name is still where the start tag was read, unless
// entities were decoded over it or it holds what an end tag could not: then
// that end tag is put back and read.
XMLParser::Step XMLParser::EndSelfClosed()
{
    m_endTagPending = false;
    bool entities = m_selfClosed.Entities();
    const size_t end = m_selfClosed.start + m_selfClosed.Length();
    const bool plain = m_selfClosedPlain ||
                       xmltext::NameEnd(m_units.get(), m_selfClosed.start, end, entities) == end;
    if (entities || !plain) {
        PushBackEndTag();
        return ReadNode();
    }
    m_type = XmlBinTextNode::End;
    m_name = m_selfClosed;
    return FinishEnd();
}

// The end tag goes where the start tag was read, which took at least as many
// units: its '<', its name, the slash and its '>'.
void XMLParser::PushBackEndTag()
{
    m_delivered = std::max(m_delivered, m_read);
    const size_t length = m_selfClosed.Length() + 3;
    m_read -= length;
    char16_t* tag = m_units.get() + m_read;
    tag[0] = '<';
    tag[1] = '/';
    const char16_t* name = m_path.data() + m_pathLength - m_selfClosed.Length();
    std::copy(name, name + m_selfClosed.Length(), tag + 2);
    tag[length - 1] = '>';
}

[[gnu::always_inline]] inline void XMLParser::CompleteNode()
{
    if (m_pendingName.Length() > 0) {
        AddPending();
    }
    DecodeEntities(m_name);
}

void XMLParser::AddPending()
{
    AddAttribute(m_pendingName, m_pendingValue);
    m_pendingName = m_pendingValue = Span{};
}

inline void XMLParser::AddAttribute(Span name, Span value)
{
    DecodeEntities(name);
    DecodeEntities(value);
    AddEntry(name, value, FindEntry(name));
}

// The map of the node's attributes by 8-bit name gets the value (a repeated
// name, found as entry, replaces the earlier value); the list in document
// order gets the name's entry again, so every listing shows the last value.
[[gnu::always_inline]] inline void XMLParser::AddEntry(Span name, Span value, int32_t entry)
{
    if (entry >= 0) {
        m_entries[static_cast<size_t>(entry)].value = value;
    } else {
        entry = static_cast<int32_t>(m_entries.size());
        // Its fields stored one by one: a whole entry built apart would be
        // read back before its parts were written out, which stalls.
        if (m_entries.size() == m_entries.capacity()) {
            m_entries.reserve(2 * m_entries.size() + kListedSearch);
        }
        m_entries.emplace_back();
        Entry& added = m_entries.back();
        added.name = name;
        added.value = value;
        if (static_cast<size_t>(entry) >= kListedSearch) {
            IndexEntry(static_cast<uint32_t>(entry));
        }
    }
    const bool slash = name.Length() == 1 && (m_units[name.start] & 0xFF) == '/';
    if (!slash) {
        m_order.push_back(static_cast<uint32_t>(entry));
    }
    m_lastEntry = entry;
}

inline void XMLParser::DecodeEntities(Span& span)
{
    if (span.Entities()) {
        span.SetLength(DecodeEntitiesInPlace(m_units.get() + span.start, span.Length()));
    }
}

// Also marks the name met: its entry is added next.
[[gnu::always_inline]] inline int32_t XMLParser::FindEntry(Span name)
{
    const uint64_t bit = NameBit(name);
    const bool met = (m_namesMet & bit) != 0;
    m_namesMet |= bit;
    return met ? SearchEntry(name) : -1;
}

int32_t XMLParser::SearchEntry(Span name) const
{
    if (m_indexed) {
        return FindIndexedEntry(name);
    }
    const uint32_t length = name.Length();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Span other = m_entries[i].name;
        if (other.Length() == length && SameLowBytes(other.start, name.start, length)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t XMLParser::FindIndexedEntry(Span name) const
{
    const uint32_t key = Key(name);
    const size_t mask = m_entryIndex.size() - 1;
    for (size_t at = key & mask; m_entryIndex[at] >= 0; at = (at + 1) & mask) {
        const Entry& entry = m_entries[static_cast<size_t>(m_entryIndex[at])];
        if (entry.key == key && SameName(entry.name, name)) {
            return m_entryIndex[at];
        }
    }
    return -1;
}

// Entries beyond the few searched in order are found by key.
void XMLParser::IndexEntry(uint32_t entry)
{
    // At most a quarter of the slots in use, so every search meets a free one.
    const bool rebuild = !m_indexed || 4 * m_entries.size() > m_entryIndex.size();
    if (rebuild) {
        size_t slots = m_indexed ? 2 * m_entryIndex.size() : kFirstIndexSlots;
        while (4 * m_entries.size() > slots) {
            slots *= 2;
        }
        m_entryIndex.assign(slots, -1);
    }
    const size_t mask = m_entryIndex.size() - 1;
    const uint32_t first = rebuild ? 0 : entry;
    for (uint32_t e = first; e <= entry; ++e) {
        if (!m_indexed || e == entry) {
            m_entries[e].key = Key(m_entries[e].name);
        }
        size_t at = m_entries[e].key & mask;
        while (m_entryIndex[at] >= 0) {
            at = (at + 1) & mask;
        }
        m_entryIndex[at] = static_cast<int32_t>(e);
    }
    m_indexed = true;
}

uint32_t XMLParser::Key(Span name) const
{
    return XmlNameIds::Hash(View(name));
}

// Names of the same 8-bit form have the same bit: one not yet set was not met.
inline uint64_t XMLParser::NameBit(Span name) const
{
    const uint32_t first = name.Length() > 0 ? m_units[name.start] & 0xFF : 0;
    return uint64_t{1} << ((name.Length() * 7 + first) & 63);
}

inline bool XMLParser::SameName(Span a, Span b) const
{
    return a.Length() == b.Length() && SameLowBytes(a.start, b.start, a.Length());
}

// Names compare as the 8-bit names they become.
inline bool XMLParser::SameLowBytes(uint32_t a, uint32_t b, uint32_t length) const
{
    const char16_t* units = m_units.get();
    for (uint32_t i = 0; i < length; ++i) {
        if (((units[a + i] ^ units[b + i]) & 0xFF) != 0) {
            return false;
        }
    }
    return true;
}

XMLParser::Step XMLParser::Fail(const char* message)
{
    return Fail(String(message));
}

XMLParser::Step XMLParser::Fail(const String& message)
{
    m_error = true;
    m_errorMessage = message;
    return Step::Fail;
}

WString XMLParser::DecodeEntity(const WString& text)
{
    std::u16string units(text.Chars(), static_cast<size_t>(text.Length()));
    units.resize(DecodeEntitiesInPlace(units.data(), units.size()));
    return Wide(units);
}
