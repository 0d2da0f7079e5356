/*
 * Turns the parsed lines of a comic script into a node tree and a list of play tracks. ReadComic
 * first gathers each node's line, keys and child names in a map by name, because keys and children
 * come on later lines than the node itself. Once all lines are read, Build makes the tree from the
 * root down, and a node is copied into its parent's list only when complete.
 */
#include "tools/content/Comic.h"

#include <map>
#include <memory>

namespace content {

namespace {

using animwriter::Key;
using animwriter::Node;

const std::map<std::string, int> kTracks = {
    {"x", animwriter::kX},
    {"y", animwriter::kY},
    {"width", animwriter::kWidth},
    {"height", animwriter::kHeight},
    {"scale", animwriter::kScale},
    {"frame", animwriter::kFrame},
    {"rotation", animwriter::kRotation},
    {"alpha", animwriter::kAlpha},
    {"colour", animwriter::kColour},
    {"sound", animwriter::kSound},
    {"pivotx", animwriter::kPivotX},
    {"pivoty", animwriter::kPivotY},
};

// The numbers go unchanged into the key's mode field.
const std::map<std::string, int> kModes = {{"linear", 0}, {"hold", 1}, {"ease", 2}};

// A node as the source describes it, written once its children are known.
struct NodeSource {
    // Borrowed from the command list given to ReadComic, so it is valid only during that call.
    const Command* line = nullptr;
    // Sorted by track number; within a track the keys keep the order of their lines and are not
    // sorted by time.
    std::map<int, std::vector<Key>> tracks;
    // Names rather than nodes, looked up in the map when the tree is built.
    std::vector<std::string> children;
};

int32_t ColourOf(const Command& line, const std::string& text)
{
    if (text.size() != 7 || text[0] != '#')
        line.Fail("colour must be #rrggbb");
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    // Red goes first and the fourth byte is zero: #ff8000 gives the bytes ff 80 00 00.
    return animwriter::ColourBytes(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0);
}

Key KeyOf(const Command& line)
{
    Key key;
    // Arguments 0 and 1 are the node and track names, which ReadComic has checked already.
    key.time = float(line.Number(2));
    key.value = float(line.Number(3));
    key.spread = float(line.Option("spread", 0));
    const std::string mode = line.Text("mode", "linear");
    // Checked before the lookup so that a bad mode is reported against its line, not as an
    // exception from at().
    if (!kModes.count(mode))
        line.Fail("unknown mode " + mode);
    key.mode = kModes.at(mode);
    key.text = line.Text("sound", "");
    if (line.Has("colour"))
        key.extra = ColourOf(line, line.Text("colour", ""));
    return key;
}

// Apart from the name, a record is written only when the line has its option, so an option left
// out adds no bytes to the node.
void AddRecords(Node& node, const Command& line)
{
    node.Text(animwriter::kName, line.args.at(0));
    if (line.Has("kind"))
        node.Int(animwriter::kKind, int32_t(line.Option("kind", 0)));
    if (line.Has("image"))
        node.Text(animwriter::kImage, line.Text("image", ""));
    if (line.Has("font"))
        node.Text(animwriter::kFont, line.Text("font", ""));
    if (line.Has("text"))
        node.Text(animwriter::kTextKey, line.Text("text", ""));
    if (line.Has("halign"))
        node.Int(animwriter::kHAlign, int32_t(line.Option("halign", 0)));
    if (line.Has("valign"))
        node.Int(animwriter::kVAlign, int32_t(line.Option("valign", 0)));
    if (line.Has("wrap"))
        node.Int(animwriter::kWrap, int32_t(line.Option("wrap", 1)));
    if (line.Has("colourmode"))
        node.Byte(animwriter::kColourMode, uint8_t(line.Option("colourmode", 1)));
    if (line.Has("loop"))
        node.Byte(animwriter::kLoop, uint8_t(line.Option("loop", 0)));
    if (line.Has("clip"))
        node.Byte(animwriter::kClip, uint8_t(line.Option("clip", 0)));
}

// Each node is listed under one parent and the root under none, so the recursion from the root
// comes to an end.
Node Build(const std::string& name, std::map<std::string, NodeSource>& nodes)
{
    NodeSource& source = nodes.at(name);
    Node node;
    AddRecords(node, *source.line);
    // Track numbers may have gaps, which Keys fills with empty lists: a node with only scale keys,
    // track 5, gets empty lists 1 to 4.
    for (auto& [track, keys] : source.tracks)
        node.Keys(track, keys);
    for (const std::string& child : source.children)
        node.Child(Build(child, nodes));
    return node;
}

} // namespace

Comic ReadComic(const std::vector<Command>& commands)
{
    std::map<std::string, NodeSource> nodes;
    std::string root;
    Comic comic;
    for (const Command& line : commands) {
        if (line.name == "node") {
            // Names must be unique, since they are the map's keys and a repeat would replace the
            // first node's line.
            if (line.args.size() != 1 || nodes.count(line.args[0]))
                line.Fail("a node needs one new name");
            nodes[line.args[0]].line = &line;
            // The first node becomes the root and its parent option is not read. A later node
            // without that option goes directly under the root.
            if (root.empty())
                root = line.args[0];
            else if (!nodes.count(line.Text("parent", root)))
                line.Fail("unknown parent");
            else
                nodes[line.Text("parent", root)].children.push_back(line.args[0]);
        } else if (line.name == "key") {
            // The node has to be declared before its keys. Checking first also matters because the
            // map's [] below would create an entry that has no line.
            if (line.args.size() != 4 || !nodes.count(line.args[0]) || !kTracks.count(line.args[1]))
                line.Fail("usage: key NODE TRACK TIME VALUE");
            nodes[line.args[0]].tracks[kTracks.at(line.args[1])].push_back(KeyOf(line));
        } else if (line.name == "playtrack") {
            // The script supplies only the first of the three strings; the others are written
            // empty.
            comic.playTracks.push_back(
                {line.args.at(0), "", "", float(line.Number(1)), float(line.Number(2))});
        } else {
            line.Fail("unknown command " + line.name);
        }
    }
    if (root.empty())
        throw std::runtime_error("a comic needs a root node");
    comic.root = Build(root, nodes);
    return comic;
}

} // namespace content
