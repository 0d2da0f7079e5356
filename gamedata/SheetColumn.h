#pragma once

#include <cstdint>

namespace Game {

// How one column of a settings sheet fills a field of a record: exactly one
// of the two field pointers is set; blank is what an empty cell gives (and a
// column the sheet lacks).
template <class Record> struct SheetColumn {
    const char* name;
    int32_t Record::*intField;
    float Record::*floatField;
    float blank;
};

template <class Record>
constexpr SheetColumn<Record> IntColumn(const char* name, int32_t Record::*field, int32_t blank = 0)
{
    return {name, field, nullptr, static_cast<float>(blank)};
}

template <class Record>
constexpr SheetColumn<Record> FloatColumn(const char* name, float Record::*field,
                                          float blank = 0.0f)
{
    return {name, nullptr, field, blank};
}

} // namespace Game
