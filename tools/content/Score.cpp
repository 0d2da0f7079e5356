/*
 * Builds a Score, a list of timed voices plus output settings, from a sound script. ReadScore
 * feeds the commands in file order to one Reader, whose time unit and instrument table carry over
 * from line to line, so a tempo or an instrument affects only the lines below it. Shape merges a
 * line's options with its instrument's, and AddVoice converts score time to seconds and stores the
 * voice.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>

#include "tools/content/Sound.h"

namespace content {

namespace {

using Options = std::map<std::string, std::string>;

struct Reader {
    Score score;
    double unit = 1; // seconds per score time unit
    // Options stay raw text until a voice uses them, so a bad value is reported at the voice's
    // line, not the instrument's.
    std::map<std::string, Options> instruments;

    void Read(const Command& command);
    VoiceShape Shape(const Command& command, const Options& options) const;
    void AddVoice(const Command& command, double at, double length, VoiceShape shape);
    void Notes(const Command& command);
};

double Number(const Command& command, const Options& options, const std::string& key,
              double fallback)
{
    auto found = options.find(key);
    if (found == options.end())
        return fallback;
    try {
        return ParseNumber(found->second);
    } catch (const std::invalid_argument& e) {
        // ParseNumber knows only the text; Fail adds the file and line.
        command.Fail(key + ": " + e.what());
    }
}

// Frequency of a note name such as C4, F#3 or Bb5 (A4 = 440 Hz).
double NoteFrequency(const std::string& name, const Command& command)
{
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    auto step = steps.find(name.empty() ? ' ' : name[0]);
    if (step == steps.end())
        command.Fail("not a note: '" + name + "'");
    int semitone = step->second;
    size_t at = 1;
    // One sign at most is taken: in "C##4" the remaining "#4" is not a number and fails below.
    if (at < name.size() && (name[at] == '#' || name[at] == 'b'))
        semitone += name[at++] == '#' ? 1 : -1;
    int octave = 0;
    try {
        // A note without an octave, such as "C", leaves an empty text here and fails as well.
        octave = static_cast<int>(ParseNumber(name.substr(at)));
    } catch (const std::invalid_argument&) {
        command.Fail("not a note: '" + name + "'");
    }
    // A4 gives 12 * 5 + 9 = 69 and so exactly 440 Hz; C4 gives 60, about 261.6 Hz.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace

// Starts from a copy of the named instrument's options, lays the line's own over them, then checks
// and converts the result. Only the line's `instrument` is followed; one named inside an
// instrument's options is not looked up.
VoiceShape Reader::Shape(const Command& command, const Options& line) const
{
    Options options;
    if (auto name = line.find("instrument"); name != line.end()) {
        auto found = instruments.find(name->second);
        if (found == instruments.end())
            command.Fail("unknown instrument '" + name->second + "'");
        options = found->second;
    }
    // The line wins: amp=0.5 on the instrument and amp=0.2 on the line give 0.2.
    for (const auto& [key, value] : line)
        options[key] = value;
    VoiceShape s;
    // The table points into `s` and serves both the name check and the assignment, so a numeric
    // option needs just one entry here.
    const std::pair<const char*, double*> numbers[] = {
        {"freq", &s.freq},         {"bend", &s.bend},       {"bendtime", &s.bendTime},
        {"vibrato", &s.vibrato},   {"depth", &s.depth},     {"detune", &s.detune},
        {"amp", &s.amp},           {"attack", &s.attack},   {"decay", &s.decay},
        {"sustain", &s.sustain},   {"release", &s.release}, {"lowpass", &s.lowpass},
        {"highpass", &s.highpass}, {"pan", &s.pan},         {"gate", &s.gate}};
    for (const auto& option : options) {
        const std::string& key = option.first;
        bool known = key == "wave" || key == "partials" || key == "instrument" ||
                     std::any_of(std::begin(numbers), std::end(numbers),
                                 [&](auto& n) { return key == n.first; });
        if (!known)
            command.Fail("unknown sound option '" + key + "'");
    }
    // The field's present value is the fallback, so an option that is not given keeps the
    // VoiceShape default.
    for (auto [key, field] : numbers)
        *field = Number(command, options, key, *field);
    s.wave = options.count("wave") ? options["wave"] : s.wave;
    if (s.wave != "sine" && s.wave != "triangle" && s.wave != "square" && s.wave != "saw" &&
        s.wave != "noise")
        command.Fail("unknown wave '" + s.wave + "'");
    try {
        if (options.count("partials"))
            s.partials = ParseNumberList(options["partials"]);
    } catch (const std::invalid_argument& e) {
        command.Fail(std::string("partials: ") + e.what());
    }
    return s;
}

void Reader::AddVoice(const Command& command, double at, double length, VoiceShape shape)
{
    if (length <= 0 || at < 0)
        command.Fail("a sound needs a start of 0 or more and a positive length");
    // The gate shortens the sound but not the step to the next note: with a unit of 0.5, a length
    // of 2 and a gate of 0.8, it lasts 0.8 seconds. Braced values are evaluated in order, so the
    // gate is read before the shape is moved. The last value depends only on the voice's index and
    // is thus the same on every run.
    Voice voice{at * unit, length * unit * shape.gate, std::move(shape),
                uint32_t(score.voices.size() * 2654435761u + 1)};
    score.voices.push_back(voice);
}

// notes INSTRUMENT AT word... : each word is a note, a chord (C4+E4+G4), a
// rest (-) or a hit at the instrument's own pitch (x), with an optional
// length after ':' (default 1).
void Reader::Notes(const Command& command)
{
    if (command.args.size() < 2)
        command.Fail("notes needs an instrument and a start");
    Options base{{"instrument", command.args[0]}};
    // Worked out once; each pitch below takes a copy and changes at most its frequency.
    VoiceShape shape = Shape(command, base);
    double at = command.Number(1);
    int times = static_cast<int>(command.Option("times", 1));
    // `at` is not reset between rounds, so each repeat begins where the previous one ended.
    for (int round = 0; round < times; ++round)
        for (size_t i = 2; i < command.args.size(); ++i) {
            const std::string& word = command.args[i];
            size_t colon = word.find(':');
            double length = 1;
            try {
                if (colon != std::string::npos)
                    length = ParseNumber(word.substr(colon + 1));
            } catch (const std::invalid_argument& e) {
                command.Fail(e.what());
            }
            std::string pitches = word.substr(0, colon);
            // A rest adds no voice but still advances `at`. "C4+E4:2" adds two voices at the same
            // start, each 2 long, and then moves on by 2.
            for (size_t start = 0; pitches != "-" && start < pitches.size();) {
                // The clamp ends the loop after the last pitch; npos + 1 would wrap to 0 and begin
                // the chord again.
                size_t plus = std::min(pitches.find('+', start), pitches.size());
                std::string pitch = pitches.substr(start, plus - start);
                VoiceShape note = shape;
                if (pitch != "x")
                    note.freq = NoteFrequency(pitch, command);
                AddVoice(command, at, length, note);
                start = plus + 1;
            }
            at += length;
        }
}

void Reader::Read(const Command& command)
{
    const std::string& name = command.name;
    if (name == "format") {
        score.rate = static_cast<int>(command.Number(0));
        score.channels = static_cast<int>(command.Number(1));
        if (score.rate < 8000 || score.rate > 48000 || score.channels < 1 || score.channels > 2)
            command.Fail("unsupported format");
    } else if (name == "tempo") {
        // A tempo of 120 makes the unit 60 / 120 = 0.5 seconds.
        unit = 60 / command.Number(0);
    } else if (name == "length") {
        score.length = command.Number(0) * unit;
    } else if (name == "loop") {
        score.loop = true;
    } else if (name == "peak") {
        score.peak = command.Number(0);
    } else if (name == "quality") {
        score.quality = command.Number(0);
    } else if (name == "echo") {
        // The delay is given in score units like other times; feedback and mix are plain factors.
        score.echoDelay = command.Option("delay", 0) * unit;
        score.echoFeedback = command.Option("feedback", 0.3);
        score.echoMix = command.Option("mix", 0.3);
    } else if (name == "instrument") {
        if (command.args.size() != 1)
            command.Fail("instrument takes one name and its options");
        // Naming an instrument again replaces all its options; voices already added keep their
        // shape.
        instruments[command.args[0]] = command.options;
    } else if (name == "tone" || name == "noise") {
        VoiceShape shape = Shape(command, command.options);
        // Set after Shape, so it overrides a wave from the line or its instrument.
        if (name == "noise")
            shape.wave = "noise";
        AddVoice(command, command.Number(0), command.Number(1), shape);
    } else if (name == "notes") {
        Notes(command);
    } else {
        command.Fail("unknown sound command '" + name + "'");
    }
}

Score ReadScore(const std::string& path, const Variables& variables)
{
    Reader reader;
    for (const Command& command : ReadScript(path, variables))
        reader.Read(command);
    if (reader.score.voices.empty())
        throw std::runtime_error(path + ": no sound in it");
    // Checked after the last line, so `loop` and `length` may come in either order.
    if (reader.score.loop && reader.score.length <= 0)
        throw std::runtime_error(path + ": a loop needs a length");
    return reader.score;
}

} // namespace content
