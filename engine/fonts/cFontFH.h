#pragma once

#include "engine/graphics/CBaseSprite.h"

#include <cstdint>
#include <vector>

// A sprite font: one image with the glyphs of every state in rows, and an
// .fh text table of glyph rectangles beside it. The animation period field
// carries the number of state rows.
class cFontFH : public CBaseSprite {
public:
    struct Position {
        int16_t x = 0, y = 0;
    };
    struct Metric {
        int32_t width = 0;
        float left = 0.0f, right = 0.0f;
    };

    // Loads the image, then reads the table.
    void Load(int quality) override;
    // Drops the image and the table.
    void Unload() override;

    float GetTextWidth(const char16_t* text, int count);
    int GetTextWidthA(const char* text, int count);
    // Null for a code outside the table.
    const Metric* FindMetric(int code) const;
    Metric* FindMetric(int code);
    Position* FindPosition(int code);
    int StateRows() const { return period > 0 ? period : 1; }

    int32_t lineHeight = -1;
    int32_t tableSize = 0;
    int32_t glyphLineCount = 0;
    int16_t spaceWidth = 0;
    int16_t fontHeight = 0;
    std::vector<Position> positions;
    std::vector<Metric> metrics;

private:
    // Parses the .fh text; false when the file is missing.
    bool ReadTable(const char* text, const char* end);
    void Enter(int code, const Position& position, const Metric& metric);
};
