#include "framework/data/XMLParser.h"

#include "framework/core/CharClassTable.h"
#include "framework/core/ProgramError.h"

namespace {

bool IsSpace(char16_t unit)
{
    return (CharClassTable::Lookup(unit).classBits & CharClassTable::Space) != 0;
}

// White space as the C runtime classifies it.
bool IsCSpace(char16_t unit)
{
    return unit == ' ' || (unit >= 0x09 && unit <= 0x0D);
}

String Narrow(const std::u16string& units)
{
    return WStringToString(WString(units.data(), static_cast<int32_t>(units.size())));
}

WString Wide(const std::u16string& units)
{
    return WString(units.data(), static_cast<int32_t>(units.size()));
}

bool EndsWith(const std::u16string& text, const char16_t* tail)
{
    const std::u16string_view end(tail);
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

char16_t EntityUnit(const WString& name)
{
    static constexpr struct {
        const char16_t* name;
        char16_t unit;
    } kEntities[] = {{u"lt", '<'},    {u"amp", '&'},  {u"gt", '>'}, {u"quot", '"'},
                     {u"apos", '\''}, {u"nbsp", ' '}, {u"cr", '\n'}};
    for (const auto& entity : kEntities) {
        if (name == WString(entity.name)) {
            return entity.unit;
        }
    }
    return '&';
}

} // namespace

// The locals of one Parse step; texts grow here and go to the node when it is
// complete.
struct XMLParser::NodeState {
    explicit NodeState(XmlBinTextNode& target) : node(target) {}

    XmlBinTextNode& node;
    std::u16string name; // element or declaration name, or the text
    std::u16string declaration;
    std::u16string pendingName;
    std::u16string pendingValue;
    String lastAttributeName;
    bool inQuote = false;
    bool wordBreak = false;
    bool attributesStarted = false;
    bool inValue = false;
    bool valueClosed = false;
    bool attributeAdded = false;
};

bool XMLParser::Open(const String& path, bool inUserFolder)
{
    try {
        m_stream.Open(path, inUserFolder);
    } catch (const ProgramError&) {
        m_stream.Close();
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
    m_stream = std::move(stream);
    Start();
    m_fileName = m_stream.Path();
}

void XMLParser::SetEncoding(int32_t kind)
{
    m_decoder.SetKind(kind);
    m_encodingSet = true;
}

// Looks for a byte-order signature, then starts reading at the beginning.
void XMLParser::Start()
{
    if (!m_encodingSet && m_stream.Size() >= 2) {
        uint8_t head[3] = {};
        m_stream.Seek(0);
        m_stream.Read(head, 2);
        if ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF)) {
            m_decoder.SetKind(XmlDecoder::Utf16);
        } else if (m_stream.Size() > 2) {
            m_stream.Seek(0);
            m_stream.Read(head, 3);
            if (head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
                m_decoder.SetKind(XmlDecoder::Utf8);
            }
        }
    }
    m_stream.Seek(0);
    m_path.clear();
    m_pushBack.clear();
    m_line = 1;
    m_error = false;
    m_errorMessage = String();
    m_decoder.Restart();
}

bool XMLParser::Parse(XmlBinTextNode& node)
{
    if (m_error) {
        return false;
    }
    for (;;) {
        node.Reset(Wide(m_path));
        NodeState state(node);
        Step step = Step::Next;
        char16_t unit = 0;
        while (step == Step::Next) {
            if (!NextUnit(state, unit)) {
                return false;
            }
            if (unit == '\n') {
                ++m_line;
            }
            step = Handle(state, unit);
        }
        if (step == Step::Fail) {
            return false;
        }
        if (!state.pendingName.empty()) {
            AddPending(state);
        }
        node.name = DecodeEntity(Wide(state.name));
        node.declaration = Wide(state.declaration);
        if (node.type != XmlBinTextNode::Comment) {
            return true;
        }
    }
}

bool XMLParser::NextUnit(const NodeState& state, char16_t& unit)
{
    if (!m_pushBack.empty()) {
        unit = m_pushBack.back();
        m_pushBack.pop_back();
        return true;
    }
    const XmlDecoder::Result result = m_decoder.Next(m_stream, unit);
    if (result == XmlDecoder::Result::Unit) {
        return true;
    }
    if (result == XmlDecoder::Result::Invalid) {
        Fail("Illegal Character");
    }
    if (state.node.type != XmlBinTextNode::None) {
        Fail("Unexpected End of File");
    }
    return false;
}

XMLParser::Step XMLParser::Handle(NodeState& state, char16_t unit)
{
    int32_t& type = state.node.type;
    if (type == XmlBinTextNode::Comment) {
        state.declaration.push_back(unit);
        if (EndsWith(state.declaration, u"-->")) {
            state.declaration.resize(state.declaration.size() - 3);
            return Step::Complete;
        }
        return Step::Next;
    }
    if (type == XmlBinTextNode::Declaration) {
        return HandleDeclaration(state, unit);
    }
    if (unit == '"') {
        state.inQuote = !state.inQuote;
        state.valueClosed = state.valueClosed || !state.inQuote;
        const bool inTag = type == XmlBinTextNode::Start || type == XmlBinTextNode::End;
        return inTag ? Step::Next : Ordinary(state, unit);
    }
    if (state.inQuote) {
        return Ordinary(state, unit);
    }
    if (unit == '<') {
        if (type == XmlBinTextNode::Text) {
            m_pushBack.push_back(unit);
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
            return FinishStart(state);
        }
        if (type == XmlBinTextNode::End) {
            return FinishEnd(state);
        }
        return Fail("Unexpected '>'");
    }
    if (type == XmlBinTextNode::Start && state.name.empty() && (unit == '/' || unit == '?')) {
        type = unit == '/' ? XmlBinTextNode::End : XmlBinTextNode::Declaration;
        return Step::Next;
    }
    if (IsSpace(unit)) {
        state.wordBreak = state.wordBreak || !state.name.empty();
        if (type == XmlBinTextNode::Start && state.name == u"!--") {
            type = XmlBinTextNode::Comment;
        }
        return Step::Next;
    }
    if (unit < 0x21) {
        return Fail("Illegal Character");
    }
    return Ordinary(state, unit);
}

// The name runs up to the first white space, the rest up to "?>" is the
// declaration text.
XMLParser::Step XMLParser::HandleDeclaration(NodeState& state, char16_t unit)
{
    std::u16string& text =
        state.declaration.empty() && !IsCSpace(unit) ? state.name : state.declaration;
    text.push_back(unit);
    if (EndsWith(text, u"?>")) {
        text.resize(text.size() - 2);
        return Step::Complete;
    }
    return Step::Next;
}

XMLParser::Step XMLParser::Ordinary(NodeState& state, char16_t unit)
{
    int32_t& type = state.node.type;
    if (type == XmlBinTextNode::None) {
        type = XmlBinTextNode::Text;
    }
    if (type != XmlBinTextNode::Start) {
        if (state.wordBreak) {
            state.name.push_back(' ');
            state.wordBreak = false;
        }
        state.name.push_back(unit);
        return Step::Next;
    }
    if (state.wordBreak) {
        if (!state.attributesStarted) {
            state.attributesStarted = true;
            state.inValue = false;
        } else if (state.inValue ? !state.pendingValue.empty() || state.valueClosed : unit != '=') {
            AddPending(state);
            state.inValue = false;
        }
        state.wordBreak = false;
    }
    if (!state.attributesStarted) {
        state.name.push_back(unit);
    } else if (unit == '=') {
        state.inValue = true;
        state.valueClosed = false;
    } else {
        (state.inValue ? state.pendingValue : state.pendingName).push_back(unit);
    }
    return Step::Next;
}

XMLParser::Step XMLParser::FinishStart(NodeState& state)
{
    state.valueClosed = false;
    bool selfClosing = state.pendingName == u"/";
    if (!selfClosing) {
        if (!state.pendingName.empty()) {
            AddPending(state);
        }
        if (!state.attributeAdded) {
            selfClosing = !state.name.empty() && state.name.back() == '/';
            if (selfClosing) {
                state.name.pop_back();
            }
        } else {
            const int32_t at = state.node.attributes.IndexOfKey(state.lastAttributeName);
            const WString& value = state.node.attributes.EntryAt(at).value;
            selfClosing = !value.IsEmpty() && value[value.Length() - 1] == '/';
            if (selfClosing) {
                DropSlashFromLastValue(state);
            }
        }
    }
    if (selfClosing) {
        PushBack(u"</" + state.name + u">");
        state.pendingName.clear();
    }
    if (!m_path.empty()) {
        m_path.push_back('/');
    }
    m_path += state.name;
    return Step::Complete;
}

XMLParser::Step XMLParser::FinishEnd(NodeState& state)
{
    const size_t slash = m_path.rfind(u'/');
    if (slash == std::u16string::npos && m_path.empty()) {
        return Fail("Unexpected End");
    }
    const size_t componentStart = slash == std::u16string::npos ? 0 : slash + 1;
    const std::u16string component = m_path.substr(componentStart);
    if (component != state.name) {
        return Fail(String("End '") + Narrow(state.name) + String("' Doesn't Match Start '") +
                    Narrow(component) + String("'"));
    }
    m_path.resize(slash == std::u16string::npos ? 0 : slash);
    return Step::Complete;
}

void XMLParser::AddPending(NodeState& state)
{
    XmlBinTextNode& node = state.node;
    const String name = WStringToString(DecodeEntity(Wide(state.pendingName)));
    const WString value = DecodeEntity(Wide(state.pendingValue));
    const int32_t at = node.attributes.IndexOfKey(name);
    if (at >= 0) {
        // The list shows every entry of a name with its last value.
        node.attributes.EntryAt(at).value = value;
        for (XmlBinTextAttribute& listed : node.attributeList) {
            listed.value = listed.name == name ? value : listed.value;
        }
    } else {
        node.attributes.Insert(name, value);
    }
    if (!(name == String("/"))) {
        node.attributeList.Add(XmlBinTextAttribute{name, value});
        ++node.attributeCount;
    }
    state.lastAttributeName = name;
    state.attributeAdded = true;
    state.pendingName.clear();
    state.pendingValue.clear();
}

void XMLParser::DropSlashFromLastValue(NodeState& state)
{
    XmlBinTextNode& node = state.node;
    WString& value =
        node.attributes.EntryAt(node.attributes.IndexOfKey(state.lastAttributeName)).value;
    value.Erase(value.Length() - 1, 1);
    if (node.attributeCount > 0) {
        XmlBinTextAttribute& last = node.attributeList.At(node.attributeCount - 1);
        if (last.name == state.lastAttributeName) {
            last.value = value;
        }
    }
}

void XMLParser::PushBack(const std::u16string& units)
{
    m_pushBack.insert(m_pushBack.end(), units.rbegin(), units.rend());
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
    std::u16string decoded;
    decoded.reserve(static_cast<size_t>(text.Length()));
    int32_t i = 0;
    while (i < text.Length()) {
        const int32_t semicolon = text[i] == '&' ? text.Find(u';', i + 1) : -1;
        if (semicolon < 0) {
            decoded.push_back(text[i++]);
            continue;
        }
        decoded.push_back(EntityUnit(text.Mid(i + 1, semicolon - i - 1)));
        i = semicolon + 1;
    }
    return Wide(decoded);
}
