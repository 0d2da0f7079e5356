/*
 * Returns blocks to the C heap; freeing null does nothing.
 */
#include "framework/core/CustomAllocator.h"

#include <cstdlib>

void CustomAllocator::Free(void* block)
{
    std::free(block);
}
