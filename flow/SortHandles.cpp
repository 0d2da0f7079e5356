/*
 * Sorts a range of handles in place, swapping from both ends around a pivot and recursing into
 * what remains on each side.
 */
#include "flow/SortHandles.h"

#include <utility>

void SortHandles(Array<Handle>& items, int32_t first, int32_t last, HandleComparison compare)
{
    // A copy, so swaps that move the middle element leave the comparison value unchanged.
    const Handle pivot = items.At((first + last) / 2);
    int32_t i = first;
    int32_t j = last;
    while (i <= j) {
        while (compare(items.At(i), pivot) < 0) {
            ++i;
        }
        while (compare(items.At(j), pivot) > 0) {
            --j;
        }
        if (i <= j) {
            if (i != j) {
                std::swap(items.At(i), items.At(j));
            }
            ++i;
            --j;
        }
    }
    if (first < j) {
        SortHandles(items, first, j, compare);
    }
    if (i < last) {
        SortHandles(items, i, last, compare);
    }
}
