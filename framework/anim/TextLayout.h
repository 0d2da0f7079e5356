#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the text layout needs of a font: the width of a text at scale 1 and
// the line height.
struct TextMeasure {
    std::function<float(std::u16string_view)> width;
    float lineHeight = 0.0f;
};

struct TextLines {
    std::vector<std::u16string> lines;
    float scale = 0.0f;
};

// Wraps a text into lines that fit a width × height box at a scale of at most
// `scale`: "<>" always breaks a line; otherwise words are spread over as
// many lines as the box holds, shrinking the text where it must, with
// `lineFactor` weighing wide against tall when nothing fits at full size.
TextLines LayOutText(const TextMeasure& measure, std::u16string_view text, float width,
                     float height, float scale, float lineFactor);
