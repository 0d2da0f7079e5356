#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/WString.h"

namespace Game {

// The value of one row of the string table; its key lives beside it.
class StringInfo : public __BaseClass__ {
public:
    StringInfo() = default;
    explicit StringInfo(const WString& text) : Text(text) {}

    // Set on every row before the sheet is read again; rows no sheet row
    // reaches are removed.
    bool Stale = false;
    // The text of the chosen language, as the sheet's cell holds it.
    WString Text;
};

} // namespace Game
