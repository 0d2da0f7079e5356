#pragma once

#include <cstdint>

// One element record of a binary XmlBin document: the start or the end of an
// element. A start's attributes are attributeCount entries of the reader's
// attribute array from firstAttribute on.
struct XmlBinElementReader {
    int32_t nameId = 0;
    uint8_t endFlag = 0;
    int32_t attributeCount = 0;
    int32_t firstAttribute = 0;
};
