#pragma once

#include <cstdint>
#include <vector>

// The open cells of the route search as numbers, taken lowest first. The
// lowest number pushed since the last take waits beside the heap: a search
// often takes next a cell it has just opened, which then goes through the
// heap not at all. The storage stays between searches.
class OpenList {
public:
    bool Empty() const { return !hasPending_ && heap_.empty(); }
    void Push(uint64_t entry);
    // The lowest entry, taken out; the list must not be empty.
    uint64_t Pop();
    void Clear();

private:
    std::vector<uint64_t> heap_;
    uint64_t pending_ = 0;
    bool hasPending_ = false;
};
