/*
 * Wraps UTF-8 text to a column limit, counting characters instead of bytes. WrapBoxText keeps the
 * existing line breaks and gives each line to WrapLine, which fills output lines word by word and
 * cuts words that are too long.
 */
#include "platform/system/BoxText.h"

namespace platform {
namespace {

bool StartsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx; other bytes count as a start.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t Characters(std::string_view text)
{
    size_t count = 0;
    for (char byte : text) {
        count += StartsCharacter(byte) ? 1 : 0;
    }
    return count;
}

// The byte length of the first `count` characters.
size_t PrefixBytes(std::string_view text, size_t count)
{
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        // With a count of 2 the scan stops at the third start, so a character is not split.
        if (StartsCharacter(text[at]) && seen++ == count) {
            break;
        }
    }
    return at;
}

void WrapLine(std::string_view line, size_t columns, std::string& out)
{
    size_t used = 0;
    const auto put = [&](std::string_view piece) {
        const size_t length = Characters(piece);
        // The 1 is the joining space: with 6 of 10 columns used, 3 characters still fit and 4 do
        // not.
        if (used > 0 && used + 1 + length > columns) {
            out += '\n';
            used = 0;
        } else if (used > 0) {
            out += ' ';
            ++used;
        }
        out.append(piece);
        used += length;
    };
    while (!line.empty()) {
        const size_t space = line.find(' ');
        std::string_view word = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        while (Characters(word) > columns) {
            const size_t head = PrefixBytes(word, columns);
            put(word.substr(0, head));
            word.remove_prefix(head);
        }
        put(word);
    }
}

} // namespace

std::string WrapBoxText(std::string_view text, size_t columns)
{
    std::string out;
    while (true) {
        const size_t end = text.find('\n');
        // A limit of 0 would make WrapLine cut off empty pieces for ever.
        WrapLine(text.substr(0, end), columns == 0 ? 1 : columns, out);
        if (end == std::string_view::npos) {
            return out;
        }
        out += '\n';
        text.remove_prefix(end + 1);
    }
}

} // namespace platform
