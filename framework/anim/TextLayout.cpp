#include "framework/anim/TextLayout.h"

#include "framework/render/Math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTiny = 0.00001f;

using Words = std::vector<std::u16string_view>;

// Cut at spaces; every word but the last keeps its trailing space.
Words SplitWords(std::u16string_view text)
{
    Words words;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u' ') {
            words.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        words.push_back(text.substr(start));
    }
    return words;
}

// Fills up to `lineCount` lines greedily towards the target width (a word
// that crosses it stays when more than half of it fits), the last line taking
// the rest; then shrinks the scale until every line fits the width.
TextLines FillLines(const TextMeasure& measure, const Words& words, float lineCount, float target,
                    float scale, float width)
{
    TextLines result;
    result.scale = scale;
    size_t next = 0;
    for (float line = 0.0f; line < lineCount && next < words.size(); line += 1.0f) {
        std::u16string text;
        if (line + 1.0f >= lineCount) {
            for (; next < words.size(); ++next) {
                text += words[next];
            }
        }
        float filled = 0.0f;
        for (; next < words.size(); ++next) {
            const float wordWidth = measure.width(words[next]) * scale;
            if (filled + wordWidth > target) {
                if (target - filled > wordWidth / 2.0f) {
                    text += words[next++];
                }
                break;
            }
            text += words[next];
            filled += wordWidth;
        }
        if (!text.empty()) {
            result.lines.push_back(std::move(text));
        }
    }
    for (const std::u16string& line : result.lines) {
        const float lineWidth = measure.width(line);
        if (lineWidth * result.scale > width) {
            result.scale = width / lineWidth;
        }
    }
    return result;
}

// Lines at a scale of at most `scale` with room to spare: fails when the box
// holds too few lines or the text had to shrink below scale 1.
bool FitLines(const TextMeasure& measure, std::u16string_view text, float width, float height,
              float scale, TextLines& result)
{
    const Words words = SplitWords(text);
    const float textWidth = measure.width(text);
    const float h = measure.lineHeight;
    const float available = Math::Floor(height / h);
    float lines = Math::Ceil(textWidth / (0.8f * width));
    bool fits = true;
    if (available - 1.0f < lines) {
        lines = Math::Ceil(textWidth / width);
        fits = available >= lines;
    }
    lines = std::max(lines, 1.0f);
    const float fitted = std::min({scale, height / (lines * h), lines * width / textWidth});
    const float target = std::min(textWidth, textWidth / lines) * fitted;
    result = FillLines(measure, words, lines, target, fitted, width);
    return fits && result.scale >= 1.0f;
}

// As many lines as the box's proportions suggest, whatever the scale.
TextLines BalanceLines(const TextMeasure& measure, std::u16string_view text, float width,
                       float height, float scale, float lineFactor)
{
    const Words words = SplitWords(text);
    const float textWidth = measure.width(text);
    const float h = measure.lineHeight;
    const float root = Math::Sqrt(textWidth * lineFactor * height / (h * width));
    const float lines = std::max(1.0f, std::min(float(words.size()), std::trunc(root)));
    const float fitted = std::min({scale, height / (lines * h), lines * width / textWidth});
    const float target = std::min(textWidth, textWidth / lines) * fitted;
    return FillLines(measure, words, lines, target, fitted, width);
}

} // namespace

TextLines LayOutText(const TextMeasure& measure, std::u16string_view text, float width,
                     float height, float scale, float lineFactor)
{
    TextLines result;
    if (text.empty() || width <= kTiny || height <= kTiny) {
        return result;
    }
    if (text.find(u"<>") != std::u16string_view::npos) {
        result.scale = scale;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(u"<>", start), text.size());
            if (end > start) {
                TextLines paragraph;
                FitLines(measure, text.substr(start, end - start), width, height, scale, paragraph);
                result.lines.insert(result.lines.end(), paragraph.lines.begin(),
                                    paragraph.lines.end());
            }
            start = end + 2;
        }
        return result;
    }
    if (FitLines(measure, text, width, height, scale, result)) {
        return result;
    }
    return BalanceLines(measure, text, width, height, scale, lineFactor);
}
