#pragma once

#include "framework/data/XmlBinReader.h"

#include <cstdint>

// The reader of sprite-animation description files: it learns the ids of the
// names the animations use as the document registers them (-1 until then).
class AnimationXmlReader : public XmlBinReader {
public:
    void OnNameRegistered(const String& name, int32_t id) override;

    int32_t animation = -1;
    int32_t name = -1;
    int32_t designname = -1;
    int32_t link = -1;
    int32_t delay = -1;
    int32_t type = -1;
    int32_t frame = -1;
    int32_t sprite = -1;
    int32_t filename = -1;
    int32_t left = -1;
    int32_t top = -1;
    int32_t width = -1;
    int32_t height = -1;
    int32_t x = -1;
    int32_t y = -1;
    int32_t realwidth = -1;
    int32_t realheight = -1;
    int32_t image = -1;

    // Start of an element whose name has the id (never -1).
    bool IsStartOf(int32_t id) const { return nodeType == Start && id >= 0 && nameId == id; }
};
