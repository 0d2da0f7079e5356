#pragma once

#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/data/IntPoint.h"
#include "framework/render/FloatPoint.h"

// Texts of attributes and cells to values and back, independent of the
// process locale.
namespace Convert {

// The low byte of each unit.
String ToString(const WString& text);
// "true"/"1" or "false"/"0" in any letter case; any other text is a ProgramError.
bool ToBool(const WString& text);
// The first ',' reads as '.'; leading white space is skipped and the longest
// decimal number at the start is read (sign, digits, one point, exponent);
// 0 when there is none, so "inf", "nan" and "0x1A" give 0, 0 and 0. Never
// fails.
double ToFloat(const WString& text);
// Seven decimals, then trailing zeros and a trailing '.' dropped: 1 gives "1",
// 0.5 gives "0.5".
WString FloatToString(float value);
// "x;y", each part trimmed; a text without ';' gives (x, 0).
IntPoint ToIntPoint(const WString& text);
FloatPoint ToFloatPoint(const WString& text);

} // namespace Convert
