#pragma once
// The program's one pseudo-random generator: whole numbers 0 to 32767 in the
// same sequence as the Windows C runtime's rand, so that a seed gives the same
// game on every build. Rules roll n by taking the next value modulo n, and the
// order of the rolls is part of each rule.

int Random();
void SeedRandom(unsigned seed);

// Where Random takes its values from; tests script them.
class cIQVRandomSource
{
public:
    virtual int Next() = 0;

protected:
    ~cIQVRandomSource() {}
};

// Null restores the seeded generator.
void SetRandomSource(cIQVRandomSource* source);
