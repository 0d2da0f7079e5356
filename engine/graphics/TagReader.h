#pragma once

#include <optional>
#include <string>
#include <vector>

// The small tag reader of sprite description files: a tree of elements, each
// with its entries (a token and an optional value, entry 0 being the
// element's own name) used by position, and its child elements. Tokens end
// at a blank, tab, line end, double quote, slash, equals sign or
// greater-than sign and hold at most 255 characters.
class TagReader {
public:
    struct Entry {
        std::string token;
        std::optional<std::string> value;
    };
    struct Element {
        std::vector<Entry> entries;
        std::vector<Element> children;

        // The value of entry i; null when the entry or its value is absent.
        const std::string* Value(size_t i) const;
        // The value of entry i as a decimal number; 0 when absent.
        int Number(size_t i) const;
    };

    // The whole file through the file layer, parsed; false when it cannot
    // be read.
    bool Open(const std::string& name);
    // The first element of the text (the container of everything after it).
    const Element& Root() const { return root_; }

    static Element Parse(const std::string& text);
    // Decimal with optional leading blanks and sign, up to the first
    // non-digit; 0 when there is no number.
    static int ToNumber(const std::string& text);

private:
    Element root_;
};
