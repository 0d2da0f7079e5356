#pragma once

#include <cstdint>

// One element record of a binary XmlBin document: the start or the end of an
// element. The fields have the file's widths, which keeps the record array
// small; the end flag is 0 or 1 and an end record has no attributes. A
// record's attributes follow those of the records before it in the
// document's list. Left uninitialised:
// the load sizes the array for the count the file claims and fills only the
// records it reads.
struct XmlBinElementReader {
    uint16_t nameId;
    uint8_t endFlag;
    uint8_t attributeCount;
};
