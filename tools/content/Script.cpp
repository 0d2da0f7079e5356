/*
 * Reads line-based scripts into Commands and parses the numbers in them. ReadScript splits each
 * line into words, handles `let` itself and hands other lines to MakeCommand, which fills in
 * variables and sorts the words into arguments and options. Its variables are its own copy and
 * grow as it reads, so a `let` serves only the lines below it. Numbers stay text until Number or
 * Option is called.
 */
#include "tools/content/Script.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace content {

namespace {

struct Word {
    std::string text;
    // Keeps a quoted word that contains '=' an argument instead of an option.
    bool quoted = false;
};

bool IsNameChar(char c)
{
    // isalnum is undefined for negative values, which a plain char may hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string Substitute(const std::string& word, const Variables& variables,
                       const std::string& where)
{
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '$') {
            out += word[i];
            continue;
        }
        // The name is the longest run of name characters, so with frame=3 `$frame/6` becomes
        // `3/6`.
        size_t end = i + 1;
        while (end < word.size() && IsNameChar(word[end]))
            ++end;
        auto found = variables.find(word.substr(i + 1, end - i - 1));
        if (found == variables.end())
            throw std::runtime_error(where + ": unknown variable in '" + word + "'");
        // The value goes in as it is; a '$' inside it is not expanded again.
        out += found->second;
        // The loop's own increment then lands on the first character after the name.
        i = end - 1;
    }
    return out;
}

std::vector<Word> SplitWords(const std::string& line, const std::string& where)
{
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word; further in, it is an ordinary character.
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                throw std::runtime_error(where + ": unclosed quote");
            words.push_back({line.substr(i + 1, close - i - 1), true});
            i = close + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        words.push_back({line.substr(i, end - i), false});
        i = end;
    }
    return words;
}

Command MakeCommand(const std::vector<Word>& words, const Variables& variables,
                    const std::string& where)
{
    Command command;
    command.where = where;
    command.name = words[0].text;
    for (size_t i = 1; i < words.size(); ++i) {
        // Substitution comes before the search for '=', so a variable can supply a whole option.
        // The command name itself is not substituted.
        std::string text = Substitute(words[i].text, variables, where);
        size_t equals = text.find('=');
        // The first '=' divides key from value, so "a=b=c" sets a to "b=c"; a word starting with
        // '=' stays an argument.
        bool option = !words[i].quoted && equals != std::string::npos && equals > 0;
        if (option)
            command.options[text.substr(0, equals)] = text.substr(equals + 1);
        else
            command.args.push_back(text);
    }
    return command;
}

} // namespace

double ParseNumber(const std::string& text)
{
    auto parse = [&](std::string_view part) {
        double value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be used up, so "12px" is refused although it starts with a number.
        if (error != std::errc() || end != part.data() + part.size() || part.empty())
            throw std::invalid_argument("not a number: '" + text + "'");
        return value;
    };
    size_t slash = text.find('/');
    if (slash == std::string::npos)
        return parse(text);
    // "3/8" gives 0.375. Only the first slash divides, so "1/2/4" fails on the denominator "2/4".
    double denominator = parse(std::string_view(text).substr(slash + 1));
    if (denominator == 0)
        throw std::invalid_argument("division by zero: '" + text + "'");
    return parse(std::string_view(text).substr(0, slash)) / denominator;
}

std::vector<double> ParseNumberList(const std::string& text)
{
    std::vector<double> values;
    size_t start = 0;
    // With <= an empty text or a trailing comma still yields an empty last item, which ParseNumber
    // refuses.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        values.push_back(ParseNumber(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return values;
}

double Command::Number(size_t index) const
{
    if (index >= args.size())
        Fail("'" + name + "' needs at least " + std::to_string(index + 1) + " arguments");
    try {
        return ParseNumber(args[index]);
    } catch (const std::invalid_argument& e) {
        Fail(e.what());
    }
}

double Command::Option(const std::string& key, double fallback) const
{
    auto found = options.find(key);
    if (found == options.end())
        return fallback;
    try {
        return ParseNumber(found->second);
    } catch (const std::invalid_argument& e) {
        Fail(key + ": " + e.what());
    }
}

std::string Command::Text(const std::string& key, const std::string& fallback) const
{
    auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

void Command::Fail(const std::string& message) const
{
    throw std::runtime_error(where + ": " + message);
}

std::vector<Command> ReadScript(const std::string& path, Variables variables)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::vector<Command> commands;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string where = path + ":" + std::to_string(number);
        // Counting '\r' as blank skips the empty lines of files with CRLF endings. '#' starts a
        // comment only as the first visible character, since colours use it later in a line.
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::vector<Word> words = SplitWords(line, where);
        if (words[0].text == "let") {
            if (words.size() != 3)
                throw std::runtime_error(where + ": 'let' takes a name and a value");
            // emplace leaves an existing name alone, which is what makes `let` a mere default. The
            // value is substituted first, so it can build on earlier variables.
            variables.emplace(words[1].text, Substitute(words[2].text, variables, where));
            continue;
        }
        commands.push_back(MakeCommand(words, variables, where));
    }
    return commands;
}

Variables ParseVariables(int argc, char** argv, int first)
{
    Variables variables;
    for (int i = first; i < argc; ++i) {
        std::string word = argv[i];
        size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0)
            throw std::runtime_error("expected name=value, got '" + word + "'");
        // A name repeated here takes the last value, whereas a repeated `let` keeps the first.
        variables[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return variables;
}

} // namespace content
