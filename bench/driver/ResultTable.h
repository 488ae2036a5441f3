// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The benchmark's answer: one Markdown table of metric | mnevola | baseline
// | ratio | target, each figure the median with the range of its runs.

#include "driver/Statistics.h"

#include <optional>
#include <string>
#include <vector>

// What a row's figures say of its target; a figure without runs says nothing.
enum class Verdict { Met, Missed, NotJudged };

struct ResultRow {
    std::string metric;
    std::optional<Spread> mnevola;
    std::optional<Spread> baseline;
    std::string baselineName;
    int decimals = 1;
    // Empty for a row that only sets a figure beside its floor.
    std::string target;
    Verdict verdict = Verdict::NotJudged;
};

class ResultTable {
  public:
    void add(ResultRow row);
    void print() const;
    // The metrics whose targets the figures miss.
    std::vector<std::string> missed() const;

  private:
    std::vector<ResultRow> rows_;
};
