#pragma once

// Heap blocks of the object table, the strings and the containers all come
// from ObjectTable::AllocateBlock and go back here.
class CustomAllocator {
public:
    static void Free(void* block);
};
