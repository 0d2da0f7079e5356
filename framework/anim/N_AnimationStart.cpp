/*
 * Prepares a loaded tree for playing. Start makes a node's copies through Clone, then shifts its
 * keys at random within their spread, then starts the children. One random state and one budget of
 * nodes run through the whole tree, so the order of these steps decides which numbers each key
 * receives. GetDuration works on its own and refreshes the length that looping uses.
 */
#include "framework/anim/N_Animation.h"

#include "engine/config/Log.h"

#include <algorithm>

namespace {

// The tracks whose keys take their random spread at start.
constexpr N_Animation::Track kRandomisedTracks[] = {
    N_Animation::kX,     N_Animation::kY,        N_Animation::kWidth, N_Animation::kHeight,
    N_Animation::kAlpha, N_Animation::kRotation, N_Animation::kScale, N_Animation::kFrame,
};

int NextRandom(uint32_t& state)
{
    // The unsigned product wraps at 32 bits, and bits 16 to 30 give a number from 0 to 32767. From
    // state 0 the first result is 38.
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 0x7FFF);
}

} // namespace

void N_Animation::Start(uint32_t& randomState)
{
    int32_t nodesLeft = kMaxNodes - NodeCount();
    Start(randomState, nodesLeft);
}

int32_t N_Animation::NodeCount() const
{
    int32_t count = 1;
    for (const auto& child : children) {
        count += child->NodeCount();
    }
    for (const auto& copy : copies) {
        count += copy->NodeCount();
    }
    return count;
}

void N_Animation::Start(uint32_t& randomState, int32_t& nodesLeft)
{
    // A second pass would add a new spread on top of the first.
    if (started) {
        return;
    }
    // Copies come first, so each starts from the file's values.
    copies.clear();
    const int32_t copySize = NodeCount();
    for (int32_t i = 0; i < copyCount; ++i) {
        // Room is needed for a complete copy. A root of 4000 nodes leaves 6000 free, so its first
        // copy is made and its second is not.
        if (copySize > nodesLeft) {
            LogPrintf("Animation node \"%s\": %d of its %d copies are not made (a tree holds "
                      "at most %d nodes)",
                      name.c_str(), copyCount - i, copyCount, kMaxNodes);
            break;
        }
        nodesLeft -= copySize;
        // The clone is made without the copy count, so starting it produces no further copies.
        copies.push_back(Clone(counter, false, true));
        copies.back()->Start(randomState, nodesLeft);
    }
    started = true;
    for (Track track : kRandomisedTracks) {
        for (auto& key : tracks[track]) {
            key->baseValue = key->value;
            const float r = float(NextRandom(randomState));
            // The result runs from value - spread to just under value + spread: for 100 with
            // spread 5, r = 0 gives 95 and r = 16384 gives 100.
            key->value = key->baseValue + r * (2.0f * key->spread) / 32768.0f - key->spread;
        }
    }
    for (auto& child : children) {
        child->Start(randomState, nodesLeft);
    }
}

std::unique_ptr<N_Animation> N_Animation::Clone(int counterStart, bool keepCopyCount, bool rename)
{
    // Cloning advances the source's counter too, so the next clone gets a new name. Counter 3 with
    // start 7 becomes 8, names the copy "Object8" and ends at 9.
    if (counter < counterStart) {
        counter = counterStart + 1;
    }
    const std::string formatted = "Object" + std::to_string(counter);
    ++counter;
    auto copy = std::make_unique<N_Animation>(rootFlag);
    copy->name = rename ? formatted : name;
    copy->hAlign = hAlign;
    copy->vAlign = vAlign;
    copy->colourMode = colourMode;
    copy->visible = visible;
    copy->kind = kind;
    copy->loop = loop;
    copy->frameCount = frameCount;
    if (keepCopyCount) {
        copy->copyCount = copyCount;
    }
    copy->folder = folder;
    copy->imageName = imageName;
    copy->fontName = fontName;
    copy->ShareMedia(*this);
    copy->textKey = textKey;
    copy->textIndex = textIndex;
    for (size_t track = 0; track < tracks.size(); ++track) {
        for (const auto& key : tracks[track]) {
            // The copy owns its keys, so its random spread does not touch the source's.
            copy->tracks[track].push_back(std::make_unique<N_Key>(*key));
        }
    }
    for (auto& child : children) {
        auto childCopy = child->Clone(counter, keepCopyCount, rename);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
        // The lower of the two counters moves one past the higher: 5 and 9 become 10 and 9.
        // Numbers used in one child's subtree are thus passed before the next child is cloned.
        int32_t& smaller = counter < child->counter ? counter : child->counter;
        smaller = std::max(counter, child->counter) + 1;
    }
    for (const auto& track : playTracks) {
        copy->playTracks.push_back(std::make_unique<PlayTrack>(*track));
    }
    return copy;
}

float N_Animation::GetDuration()
{
    float duration = 0.0f;
    for (const auto& track : tracks) {
        if (!track.empty()) {
            // The last key stands for the latest time because the keys are in time order.
            duration = std::max(duration, track.back()->time);
        }
    }
    for (auto& child : children) {
        duration = std::max(duration, child->GetDuration());
    }
    // Replaces the length read from the file; Update wraps a looping node's time by this value.
    length = duration;
    return duration;
}
