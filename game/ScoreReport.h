#pragma once

#include <string>
#include <string_view>

// One verdict of the score table, for the digit counts from `fromDigits` up
// to the next band.
struct ScoreBand {
    int fromDigits;
    std::string_view suffix;
};

// Shows the score of the game that a wrong entry has just ended.
void reportScore();

// The score box's text for a game that ended in a round of `digitCount`
// digits, with "\r\n" between its two lines.
std::string scoreText(int digitCount);
