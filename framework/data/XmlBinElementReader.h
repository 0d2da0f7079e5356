#pragma once

#include <cstdint>

// One element record of a binary XmlBin document: the start or the end of an
// element, with the index of its first attribute in the document's list. The
// fields have the file's widths, which keeps the record array small; the end
// flag is 0 or 1 and an end record has no attributes.
struct XmlBinElementReader {
    uint16_t nameId = 0;
    uint8_t endFlag = 0;
    uint8_t attributeCount = 0;
    uint32_t firstAttribute = 0;
};
