#pragma once

#include "framework/core/FixedArray.h"
#include "framework/core/WString.h"

#include <cstdint>

// The cells of one spreadsheet row. Unlike a plain FixedArray it copies
// deeply, so tables of rows can be copied into maps.
class OdsRow : public FixedArray<WString> {
public:
    OdsRow() = default;
    explicit OdsRow(int32_t cells) { Resize(cells); }
    OdsRow(const OdsRow& other) : FixedArray<WString>() { CopyCells(other); }
    OdsRow& operator=(const OdsRow& other)
    {
        if (this != &other) {
            CopyCells(other);
        }
        return *this;
    }

private:
    void CopyCells(const OdsRow& other)
    {
        Resize(other.Count());
        for (int32_t i = 0; i < other.Count(); ++i) {
            ElementAt(i) = other.ElementAt(i);
        }
    }
};
