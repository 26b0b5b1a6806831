/*
 * Orders, seeds and updates the high-score table and scores a won game. EnterHighScore sorts with
 * HighScoreLess, so that comparison alone decides the table's order.
 */
#include "game/model/HighScores.h"

#include <algorithm>
#include <cstring>

bool HighScoreLess(const sHighScore& a, const sHighScore& b)
{
    if (a.score != b.score)
        return a.score > b.score;
    const std::size_t common = std::min(a.name.size(), b.name.size());
    // Comparing b with a reverses the byte order, so the greater name comes first: at equal scores
    // "Zed" precedes "Amy".
    const int order = std::memcmp(b.name.data(), a.name.data(), common);
    if (order != 0)
        return order < 0;
    // On a shared prefix the longer name comes first.
    return b.name.size() < a.name.size();
}

tHighScoreTable DefaultHighScores()
{
    static const char* const kNames[kHighScoreCount] = {
        "Mira Tolland", "Elan Rook Havel", "Wren Osgood", "Ruan Teo Mirabel", "Orrin Vask",
        "Anso Barrick", "Toma Quell",      "Maro",        "Dace",             "Pell"};
    tHighScoreTable table;
    for (const char* name : kNames)
        table.push_back(sHighScore{300, name});
    return table;
}

int WonGameScore(int difficulty, int hoursUsed, int planetsAssimilated, int worldsStruck, int starbaseAttacks)
{
    // Any difficulty other than 101 and 102 scores from 500.
    long long base = 500;
    if (difficulty == 101)
        base = 750;
    else if (difficulty == 102)
        base = kBestWonGameScore;
    // Counters come from saved games too: the sum is taken in 64 bits.
    const long long penalty = 50LL * (planetsAssimilated + 2LL * (static_cast<long long>(worldsStruck) + starbaseAttacks));
    // For difficulty 100, 120 hours, 1 planet, 2 worlds and 0 attacks, the penalty is 50 * (1 + 2
    // * 2) = 250 and the score is 500 - 120 - 250 = 130. Any result of 100 or less gives 100.
    const long long score = base - hoursUsed - penalty;
    return score <= 100 ? 100 : static_cast<int>(score);
}

tHighScoreTable EnterHighScore(const tHighScoreTable& table, const sHighScore& entry)
{
    tHighScoreTable entered = table;
    entered.push_back(entry);
    // list::sort is a stable merge sort: entries equal in both keys keep their order.
    entered.sort(HighScoreLess);
    // The new entry was appended last, so after the stable sort it stands behind any entry equal
    // in both keys. It is cut first when it ties the tenth.
    while (entered.size() > kHighScoreCount)
        entered.pop_back();
    return entered;
}
