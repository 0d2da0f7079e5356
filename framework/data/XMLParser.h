#pragma once

#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinTextNode.h"
#include "framework/data/XmlDecoder.h"

#include <cstdint>
#include <string>
#include <vector>

// The game's forgiving pull parser for XML text: one start tag, end tag, text
// run or declaration per Parse, over 16-bit units. Comments are skipped; it
// knows five predefined entities and two of its own, and no character
// references. After the first error it delivers nothing more.
class XMLParser {
public:
    XMLParser() = default;
    virtual ~XMLParser() = default;
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // With inUserFolder the path is relative to the user data folder. Picks
    // the decoder from a byte-order signature unless SetEncoding was called.
    bool Open(const String& path, bool inUserFolder);
    // Takes the opened stream over (the stream is left empty) and starts as Open.
    void Attach(FileStream& stream);
    // 1 UTF-8, 2 UTF-16 with signature, 3 UTF-16LE, 4 UTF-16BE, else 8-bit;
    // from the next unit on, and no more looking at signatures.
    void SetEncoding(int32_t kind);
    // False at the end of the input or at an error (then HasError).
    bool Parse(XmlBinTextNode& node);

    // Replaces &lt; &amp; &gt; &quot; &apos; &nbsp; (a space) and &cr; (a line
    // feed); an unknown name becomes a lone '&'; a '&' with no later ';' stays.
    static WString DecodeEntity(const WString& text);

    bool HasError() const { return m_error; }
    const String& ErrorMessage() const { return m_errorMessage; }
    int32_t Line() const { return m_line; }
    const String& FileName() const { return m_fileName; }

private:
    struct NodeState;
    enum class Step { Next, Complete, Fail };

    void Start();
    bool NextUnit(const NodeState& state, char16_t& unit);
    Step Handle(NodeState& state, char16_t unit);
    Step HandleDeclaration(NodeState& state, char16_t unit);
    Step Ordinary(NodeState& state, char16_t unit);
    Step FinishStart(NodeState& state);
    Step FinishEnd(NodeState& state);
    void AddPending(NodeState& state);
    void DropSlashFromLastValue(NodeState& state);
    void PushBack(const std::u16string& units);
    Step Fail(const char* message);
    Step Fail(const String& message);

    String m_fileName;
    String m_errorMessage;
    bool m_error = false;
    int32_t m_line = 1;
    FileStream m_stream;
    std::vector<char16_t> m_pushBack; // read again, last pushed first
    std::u16string m_path;
    XmlDecoder m_decoder;
    bool m_encodingSet = false;
};
