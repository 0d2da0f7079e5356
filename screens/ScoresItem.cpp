/*
 * Reads the rows of the scores XML into two lists of ScoresItem handles. ReadScores wraps
 * ReadRows, which walks the start elements in document order and hands each row to ReadScoresRow,
 * adding the result to the list in force. A row takes its score through ScoreOfAttribute, which
 * accepts whole-number types as they are and parses text. Rows go straight into the caller's
 * lists, so an error part way through leaves the earlier ones there.
 */
#include "screens/ScoresItem.h"

#include "engine/config/Log.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinReader.h"

#include <limits>
#include <optional>

namespace Game {

namespace {

// An optional '-' and decimal digits that fit 32 bits; nothing for any
// other text.
std::optional<int32_t> ScoresDecimalInteger(const char16_t* text, int32_t length)
{
    // A leading '+', a space or a lone '-' gives nothing, as does empty text.
    const bool negative = length > 0 && text[0] == u'-';
    const int32_t first = negative ? 1 : 0;
    if (length <= first) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (int32_t i = first; i < length; ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - u'0');
        // The check follows each digit, so the 64-bit value cannot overflow however long the text.
        // One past the maximum is let through for -2147483648; without a sign, 2147483648 is
        // refused after the loop.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

int32_t ScoreOfAttribute(const XmlBinAttribute& attribute)
{
    switch (attribute.type) {
    case XmlBinU16:
    case XmlBinI32:
    case XmlBinI16:
        return attribute.intValue;
    case XmlBinText:
        if (const auto value = ScoresDecimalInteger(attribute.text, attribute.textLength)) {
            return *value;
        }
        break;
    default:
        break;
    }
    LogPrintf("scores.xml: score %s is not a whole number: it reads as 0",
              attribute.ValueText().c_str());
    return 0;
}

// Names are tested by id, so a damaged id outside the name table is just
// another name.
Handle ReadScoresRow(XmlBinReader& reader)
{
    // A row without one of the attributes keeps that field's default: score 0 or the name "Empty".
    HandleOf<ScoresItem> item = New<ScoresItem>();
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (reader.IsName(attribute.nameId, String("score"))) {
            item->score = ScoreOfAttribute(attribute);
        } else if (!reader.IsName(attribute.nameId, String("name"))) {
            continue;
        } else if (attribute.type == XmlBinText) {
            item->name = attribute.GetString();
        } else {
            LogPrintf("scores.xml: name %s is not a text: passed over",
                      attribute.ValueText().c_str());
        }
    }
    return item;
}

void ReadRows(XmlBinReader& reader, Array<Handle>& normal, Array<Handle>& relax)
{
    // End elements are skipped, so a list stays in force until the next mode element, not until
    // its own element closes.
    Array<Handle>* current = &normal;
    while (reader.Read()) {
        if (reader.nodeType != XmlBinReader::Start) {
            continue;
        }
        if (reader.IsName(reader.nameId, String("normal"))) {
            current = &normal;
        } else if (reader.IsName(reader.nameId, String("relax"))) {
            current = &relax;
        } else if (!reader.IsName(reader.nameId, String("player"))) {
            continue;
        } else if (normal.Count() + relax.Count() == kMostScoresRows) {
            // Tested before the row is read: 4096 rows pass without a log line, and the 4097th
            // ends the reading.
            LogPrintf("scores.xml: the rows after the first %d are passed over", kMostScoresRows);
            return;
        } else {
            current->Add(ReadScoresRow(reader));
        }
    }
}

} // namespace

void ReadScores(XmlBinReader& reader, Array<Handle>& normal, Array<Handle>& relax)
{
    try {
        ReadRows(reader, normal, relax);
    } catch (const ProgramError& error) {
        LogPrintf("scores.xml: the rest of the file is passed over: %s", error.what());
    }
}

} // namespace Game
