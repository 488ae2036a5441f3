// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/ResultTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>

namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Median 12.5, lowest 11, highest 14 over 8 runs, at 1 decimal, gives "12.5 (11.0..14.0) n=8".
std::string described(const Spread& spread, int decimals) {
    return fixed(spread.median, decimals) + " (" + fixed(spread.lowest, decimals) + ".." +
           fixed(spread.highest, decimals) + ") n=" + std::to_string(spread.count);
}

using Cells = std::array<std::string, 5>;

// NotJudged falls through to the final return, so any value outside the first two also reads "not
// judged".
const char* verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Met:
        return ": met";
    case Verdict::Missed:
        return ": MISSED";
    case Verdict::NotJudged:
        break;
    }
    return ": not judged";
}

// Missing figures stay "-". The ratio needs both figures and a non-zero baseline median and is
// shown to 3 decimals: 30 over 20 gives "1.500". A row with an empty target keeps "-" in the
// target column.
Cells cellsOf(const ResultRow& row) {
    Cells cells{row.metric, "-", "-", "-", "-"};
    if (row.mnevola) {
        cells[1] = described(*row.mnevola, row.decimals);
    }
    if (row.baseline) {
        cells[2] = row.baselineName + " " + described(*row.baseline, row.decimals);
    }
    if (row.mnevola && row.baseline && row.baseline->median != 0) {
        cells[3] = fixed(row.mnevola->median / row.baseline->median, 3);
    }
    if (!row.target.empty()) {
        cells[4] = row.target + verdictText(row.verdict);
    }
    return cells;
}

// Each cell is padded with spaces to its column's width, which print has made at least the cell's
// size.
void printLine(const Cells& cells, const std::array<std::size_t, 5>& widths) {
    std::cout << "|";
    for (std::size_t column = 0; column < cells.size(); ++column) {
        std::cout << " " << cells[column] << std::string(widths[column] - cells[column].size(), ' ')
                  << " |";
    }
    std::cout << "\n";
}

} // namespace

void ResultTable::add(ResultRow row) {
    rows_.push_back(std::move(row));
}

// Widths come from the header and every row before anything is printed. Then come the header, a
// rule of dashes as wide as each column, which Markdown takes as the separator, and the rows in
// the order added.
void ResultTable::print() const {
    std::vector<Cells> lines{{"metric", "mnevola", "baseline", "ratio", "target"}};
    for (const ResultRow& row : rows_) {
        lines.push_back(cellsOf(row));
    }
    std::array<std::size_t, 5> widths{};
    for (const Cells& cells : lines) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            widths[column] = std::max(widths[column], cells[column].size());
        }
    }
    printLine(lines.front(), widths);
    Cells rule;
    for (std::size_t column = 0; column < rule.size(); ++column) {
        rule[column] = std::string(widths[column], '-');
    }
    printLine(rule, widths);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        printLine(lines[line], widths);
    }
}

// Rows are returned in the order added. NotJudged and Met rows are not counted.
std::vector<std::string> ResultTable::missed() const {
    std::vector<std::string> missed;
    for (const ResultRow& row : rows_) {
        if (row.verdict == Verdict::Missed) {
            missed.push_back(row.metric);
        }
    }
    return missed;
}
