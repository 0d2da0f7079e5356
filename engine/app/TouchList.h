#pragma once

#include <cstdint>
#include <vector>

// Simulated touches by source key (0: the left mouse button, else the digit
// key). The first touch added to an empty list is the primary one.
class TouchList {
public:
    struct Touch {
        uint32_t key = 0;
        int id = 0;
        int x = 0;
        int y = 0;
        bool primary = false;
    };

    Touch* Find(uint32_t key);
    // The key's touch, added with the next id when it has none.
    Touch& FindOrAdd(uint32_t key);
    void Remove(uint32_t key);
    void Clear();

private:
    std::vector<Touch> m_touches;
    int m_lastId = 0;
};
