#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {

// One line of a content source: a command word, positional arguments and
// key=value options, e.g. `circle 10 20 5 fill=#ffcc00 line=#000000`.
struct Command {
    std::string name;
    std::vector<std::string> args;
    std::map<std::string, std::string> options;
    std::string where; // "file:line", for error messages

    double Number(size_t index) const;
    double Option(const std::string& key, double fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    bool Has(const std::string& key) const { return options.count(key) != 0; }
    [[noreturn]] void Fail(const std::string& message) const;
};

// Variables given on the command line (name=value) or by `let name value`
// lines; `$name` in any word is replaced by its value. A `let` only sets a
// default, so the command line wins.
using Variables = std::map<std::string, std::string>;

// Reads a source file: one command per line, words separated by blanks,
// "double quotes" around words with blanks, and lines starting with '#' are
// comments. Throws std::runtime_error naming the file and line on bad input.
std::vector<Command> ReadScript(const std::string& path, Variables variables);

// Parses "12", "-0.5" or a fraction "3/8" (so frame phases can be written as
// $frame/6). Throws std::invalid_argument on anything else.
double ParseNumber(const std::string& text);

// Splits "a,b,c" into numbers.
std::vector<double> ParseNumberList(const std::string& text);

// Parses name=value words from a command line into variables.
Variables ParseVariables(int argc, char** argv, int first);

} // namespace content
