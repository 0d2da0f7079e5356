// anm2-dump FILE: a keyframe animation as the game reads it: its play tracks,
// then the node tree with each node's fields, tracks and keys.
#include <array>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <string>

#include "framework/anim/N_Animation.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

// Indexed like a node's tracks, so the order must match theirs. A name left out would still
// compile, but leave a null pointer at the end.
constexpr std::array<const char*, N_Animation::kTrackCount> kTrackNames = {
    "x",        "y",     "width",  "height", "scale",   "frame",
    "rotation", "alpha", "colour", "sound",  "pivot-x", "pivot-y",
};

// Shortest round-trip form, whatever the locale.
std::string Number(float value)
{
    // The shortest form of a float fits well within 32 characters, so the result's error code is
    // not checked. No terminator is written, which is why the string is built from the end
    // pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

void PrintKey(std::ostream& out, const std::string& indent, const N_Key& key)
{
    const C_FilterDesc& f = key.filter;
    out << indent << "key time " << Number(key.time) << " value " << Number(key.value) << " spread "
        << Number(key.spread) << " extra " << key.extra << " mode " << f.mode << " tangents "
        << Number(f.endTimeTangent) << ' ' << Number(f.endValueTangent) << ' '
        << Number(f.startTimeTangent) << ' ' << Number(f.startValueTangent);
    // The text comes last and only when there is one, so the fields before it keep their positions
    // on the line.
    if (!key.text.empty()) {
        out << " \"" << key.text << '"';
    }
    out << '\n';
}

// Prints a node before its children, depth first, each level indented by two more spaces. The
// optional lines for text, image and font are left out when their names are empty.
void PrintNode(std::ostream& out, const N_Animation& node, int depth)
{
    const std::string indent(size_t(depth) * 2, ' ');
    out << indent << "node \"" << node.name << "\"\n";
    const std::string inner = indent + "  ";
    out << inner << "counter " << node.counter << " frames " << node.frameCount << " align "
        << node.hAlign << ' ' << node.vAlign << " kind " << node.kind << " copies "
        << node.copyCount << " length " << Number(node.length) << " colour-mode "
        << int(node.colourMode) << " visible " << int(node.visible) << " clip " << int(node.clip)
        << " wrap " << node.wrap << " line-factor " << Number(node.lineFactor) << " tag17 "
        << int(node.tag17) << " loop " << int(node.loop) << '\n';
    if (!node.textKey.empty()) {
        out << inner << "text \"" << node.textKey << "\" index " << node.textIndex << '\n';
    }
    if (!node.imageName.empty()) {
        out << inner << "image \"" << node.imageName << "\"\n";
    }
    if (!node.fontName.empty()) {
        out << inner << "font \"" << node.fontName << "\"\n";
    }
    for (size_t track = 0; track < node.tracks.size(); ++track) {
        // Empty tracks are skipped but keep their numbers, which count from 1: a node with only
        // the first and seventh filled shows "track 1 x" and "track 7 rotation".
        if (node.tracks[track].empty()) {
            continue;
        }
        out << inner << "track " << track + 1 << ' ' << kTrackNames[track] << '\n';
        for (const auto& key : node.tracks[track]) {
            PrintKey(out, inner + "  ", *key);
        }
    }
    for (const auto& child : node.children) {
        PrintNode(out, *child, depth + 1);
    }
}

} // namespace

int RunAnm2Dump(const CommandContext& context)
{
    // An absolute path goes to the engine's file search unchanged.
    const std::string path = std::filesystem::absolute(context.args[0]).string();
    // Tested before loading, so that a missing file or a folder is reported as unreadable and not
    // as damaged.
    if (!std::filesystem::is_regular_file(path)) {
        context.err << "anm2-dump: cannot read " << context.args[0] << '\n';
        return 1;
    }
    N_Animation root(1);
    // A failed load does not end the command: the play tracks and nodes read so far are still
    // printed, and only then does the result become 1. The message goes to the error stream, which
    // keeps the dump itself free of it.
    const bool complete = root.Load(path, "");
    for (const auto& track : root.playTracks) {
        context.out << "play-track start " << Number(track->start) << " end " << Number(track->end)
                    << " \"" << track->first << "\" \"" << track->second << "\" \"" << track->third
                    << "\"\n";
    }
    PrintNode(context.out, root, 0);
    if (!complete) {
        context.err << "anm2-dump: " << context.args[0]
                    << " is damaged or refers to itself; what was read is shown\n";
        return 1;
    }
    return 0;
}

} // namespace datatool
