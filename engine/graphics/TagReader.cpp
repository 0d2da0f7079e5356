/*
 * Parses a simple tagged text into a tree of elements, each with a flat list of entries (a token
 * and perhaps a value) and child elements. Parser walks the text once with a single position:
 * ParseElement reads the tag's entries, ParseContent reads what follows and calls ParseElement
 * again for each child. Broken input raises no error; parsing goes on or ends at the end of the
 * text with what was read.
 */
#include "engine/graphics/TagReader.h"

#include "engine/files/cFileManager.h"
#include "engine/images/EngineBuffer.h"

#include <charconv>
#include <cstring>

namespace {

constexpr size_t kMaxToken = 255;
// Deeper nesting than any description has ends the parse, not the stack.
constexpr int kMaxDepth = 64;

bool IsDelimiter(char c)
{
    return c == '\0' || std::strchr(" \t\r\n\"/=>", c) != nullptr;
}

class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    TagReader::Element ParseDocument()
    {
        while (pos_ < text_.size() && std::strchr(" \t\r\n", text_[pos_]) != nullptr) {
            ++pos_;
        }
        // Steps over one character without checking it. For empty text the position ends up past
        // the end, which AtEnd accepts, and an empty element results.
        ++pos_; // the first less-than sign
        return ParseElement(0);
    }

private:
    char At(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }

    void SkipAny(const char* chars)
    {
        // The extra byte in the length takes in the terminating zero, so zero bytes in the text
        // are skipped too.
        while (!AtEnd() && std::memchr(chars, text_[pos_], std::strlen(chars) + 1) != nullptr) {
            ++pos_;
        }
    }

    std::string ReadToken()
    {
        const size_t start = pos_;
        while (!AtEnd() && !IsDelimiter(text_[pos_])) {
            ++pos_;
        }
        // A longer token is cut to the limit, but the position has already passed all of it.
        return text_.substr(start, std::min(pos_ - start, kMaxToken));
    }

    // Moves on by at least one character, which keeps the calling loops from hanging. A value ends
    // at the next delimiter even inside quotes: width="12 4" gives width with value 12, then a
    // token 4 without a value.
    void ReadEntry(TagReader::Element& element)
    {
        TagReader::Entry entry{ReadToken(), std::nullopt};
        if (At(pos_) == '=') {
            ++pos_;
            SkipAny("\t \"");
            entry.value = ReadToken();
        } else if (entry.token.empty()) {
            ++pos_; // a stray delimiter
            return;
        }
        element.entries.push_back(std::move(entry));
    }

    TagReader::Element ParseElement(int depth)
    {
        TagReader::Element element;
        if (depth > kMaxDepth) {
            // Jumping to the end makes every enclosing element finish as well.
            pos_ = text_.size();
            return element;
        }
        while (!AtEnd()) {
            SkipAny(" \t\r\n\"");
            if (At(pos_) == '/' && At(pos_ + 1) == '>') {
                pos_ += 2;
                return element;
            }
            if (At(pos_) == '>') {
                ++pos_;
                break;
            }
            if (!AtEnd()) {
                ReadEntry(element);
            }
        }
        ParseContent(element, depth);
        return element;
    }

    void ParseContent(TagReader::Element& element, int depth)
    {
        while (!AtEnd()) {
            SkipAny(" \t\r\n\"");
            if (At(pos_) == '<' && At(pos_ + 1) == '/') {
                // The end tag's name is not compared, and the rest of its line is dropped, so a
                // parent's end tag must stand on a later line to be seen.
                const size_t end = text_.find('\n', pos_);
                pos_ = end == std::string::npos ? text_.size() : end;
                return;
            }
            if (At(pos_) == '<') {
                ++pos_;
                element.children.push_back(ParseElement(depth + 1));
            } else if (!AtEnd()) {
                ReadEntry(element);
            }
        }
    }

    const std::string& text_;
    size_t pos_ = 0;
};

} // namespace

// The pointer leads into this element's entries and lasts only as long as they stay unchanged.
const std::string* TagReader::Element::Value(size_t i) const
{
    return i < entries.size() && entries[i].value ? &*entries[i].value : nullptr;
}

int TagReader::Element::Number(size_t i) const
{
    const std::string* value = Value(i);
    return value != nullptr ? ToNumber(*value) : 0;
}

int TagReader::ToNumber(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t')) {
        ++first;
    }
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    // " +12px" gives 12; text without a number, or one too large for int, gives 0.
    if (first != last && *first == '+') {
        ++first;
    }
    int number = 0;
    std::from_chars(first, last, number);
    return number;
}

TagReader::Element TagReader::Parse(const std::string& text)
{
    return Parser(text).ParseDocument();
}

bool TagReader::Open(const std::string& name)
{
    void* buffer = nullptr;
    const int size = FileLoad(name.c_str(), &buffer);
    // The buffer is adopted before the checks, so the failing path has an owner for it too. On
    // failure the earlier tree stays in place.
    const EngineBuffer bytes = AdoptEngineBuffer(buffer);
    if (!bytes || size <= 0) {
        return false;
    }
    root_ = Parse(std::string(reinterpret_cast<const char*>(bytes.get()), size_t(size)));
    return true;
}
