#pragma once

#include <string>
#include <vector>

#include "tools/anim/AnimWriter.h"
#include "tools/content/Script.h"

namespace content {

// A keyframe comic from its source: `node` lines make the tree (the first is
// the root, the others name their parent), `key` lines add keys to a node's
// tracks and `playtrack` lines name play ranges.
struct Comic {
    animwriter::Node root;
    std::vector<animwriter::PlayTrack> playTracks;
};

Comic ReadComic(const std::vector<Command>& commands);

} // namespace content
