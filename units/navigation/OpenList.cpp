#include "units/navigation/OpenList.h"

#include <algorithm>
#include <functional>
#include <utility>

void OpenList::Push(uint64_t entry)
{
    if (!hasPending_) {
        pending_ = entry;
        hasPending_ = true;
        return;
    }
    if (entry < pending_) {
        std::swap(entry, pending_);
    }
    heap_.push_back(entry);
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

uint64_t OpenList::Pop()
{
    if (hasPending_ && (heap_.empty() || pending_ < heap_.front())) {
        hasPending_ = false;
        return pending_;
    }
    // The waiting entry goes into the heap as the lowest comes out: one pass
    // down the heap for both.
    if (hasPending_) {
        heap_.push_back(pending_);
        hasPending_ = false;
    }
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    const uint64_t lowest = heap_.back();
    heap_.pop_back();
    return lowest;
}

void OpenList::Clear()
{
    heap_.clear();
    hasPending_ = false;
}
