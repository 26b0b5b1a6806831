#pragma once
// The table of the ten best scores, best first, and the score of a won game.
#include <list>
#include <string>

struct sHighScore
{
    int score = 0;
    std::string name;
};

typedef std::list<sHighScore> tHighScoreTable;

enum { kHighScoreCount = 10 };

// True when a comes before b: the higher score, and among equal scores the
// greater name (bytes compared unsigned; a name comes before its own prefix).
bool HighScoreLess(const sHighScore& a, const sHighScore& b);

// Ten entries of 300 points, in the table's own default order.
tHighScoreTable DefaultHighScores();

// The best score a won game can make: the hardest game's, won at once.
const int kBestWonGameScore = 999;

int WonGameScore(int difficulty, int hoursUsed, int planetsAssimilated, int worldsStruck, int starbaseAttacks);

// The table with the entry added: stably sorted and cut to ten entries.
tHighScoreTable EnterHighScore(const tHighScoreTable& table, const sHighScore& entry);
