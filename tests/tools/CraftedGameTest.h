#pragma once

// A copy of the built game folder whose level table, cost rows and files a
// test replaces, for the data tool's level commands.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"
#include "tools/content/Spreadsheet.h"

class CraftedGameTest : public DataToolTest {
protected:
    void SetUp() override
    {
        game = temp / "game";
        std::filesystem::copy(KELVORS_GAME_DIR, game, std::filesystem::copy_options::recursive);
    }

    using Cells = std::vector<std::pair<std::string, std::string>>;

    // The demo's level table replaced by rows of (column, text) cells, one
    // row a level from 1, and the cost rows' cells given by (row, column,
    // text) changed.
    void WriteSettings(const std::vector<Cells>& rows,
                       const std::vector<std::array<std::string, 3>>& costCells = {})
    {
        content::Workbook book =
            content::ReadSheetSource(KELVORS_CONTENT_DIR "/data/settings/settings.sheets");
        for (content::Sheet& sheet : book) {
            if (sheet.name == "levels") {
                ReplaceLevelRows(sheet, rows);
            } else if (sheet.name == "objects") {
                for (const auto& [row, column, text] : costCells) {
                    SetCell(sheet, row, column, text);
                }
            }
        }
        content::WriteSpreadsheet(book, (game / "data/settings/settings.ods").string());
    }

    // The demo's translation with one cell, of the key's row and the
    // language's column, changed.
    void WriteTranslation(const std::string& key, const std::string& language,
                          const std::string& text)
    {
        content::Workbook book =
            content::ReadSheetSource(KELVORS_CONTENT_DIR "/data/translation.sheets");
        for (content::Sheet& sheet : book) {
            if (sheet.name == "strings") {
                SetCell(sheet, key, language, text);
            }
        }
        content::WriteSpreadsheet(book, (game / "data/translation.ods").string());
    }

    // Level 1 to 9's description holding the objects given, in XML text.
    void WriteLevel(int level, const std::string& objects)
    {
        const std::string number = "0" + std::to_string(level);
        WriteGameFile("data/settings/levels/level_" + number + ".bin",
                      R"(<level><editor name="Levels\level_)" + number + R"(" type="1">)" +
                          objects + "</editor></level>");
    }

    void WriteGameFile(const std::string& name, const std::string& text)
    {
        std::ofstream(game / name, std::ios::binary) << text;
    }

    std::filesystem::path game;

private:
    static size_t ColumnOf(const content::Sheet& sheet, const std::string& column)
    {
        const std::vector<std::string>& heading = sheet.table.at(0);
        const auto at = std::find(heading.begin(), heading.end(), column);
        EXPECT_NE(at, heading.end()) << column;
        return size_t(at - heading.begin());
    }

    static void ReplaceLevelRows(content::Sheet& sheet, const std::vector<Cells>& rows)
    {
        const size_t width = sheet.table.at(0).size();
        sheet.table.resize(1);
        for (size_t i = 0; i < rows.size(); ++i) {
            std::vector<std::string> row(width);
            row[0] = std::to_string(i + 1);
            for (const auto& [column, text] : rows[i]) {
                row[ColumnOf(sheet, column)] = text;
            }
            sheet.table.push_back(row);
        }
    }

    static void SetCell(content::Sheet& sheet, const std::string& row, const std::string& column,
                        const std::string& text)
    {
        for (std::vector<std::string>& cells : sheet.table) {
            if (!cells.empty() && cells[0] == row) {
                cells.at(ColumnOf(sheet, column)) = text;
                return;
            }
        }
        ADD_FAILURE() << "no row " << row;
    }
};
