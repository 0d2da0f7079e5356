#pragma once

#include "framework/data/OdsReader.h"

// Every cell of every sheet, through the cell conversions the game uses.
inline void WalkSheets(const Map<String, OdsTable>& sheets)
{
    for (const auto& [name, table] : sheets) {
        for (int32_t r = 0; r < table.RowCount(); ++r) {
            table.GetRowKey(r);
            const OdsRow& row = table.GetRow(r);
            for (int32_t c = 0; c < row.Count(); ++c) {
                try {
                    OdsCellToInt(row.At(c), 0);
                } catch (const ProgramError&) {
                }
                OdsCellToFloat(row.At(c), 0.0f);
            }
        }
    }
}
