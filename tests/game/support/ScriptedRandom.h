#pragma once
// A random source that hands out a script of values and fails the test when
// a rule draws more or fewer of them than scripted: the order and number of
// rolls is part of every rule. Installed for its lifetime.
#include <deque>
#include <initializer_list>

#include "framework/app/QVRandom.h"

class cScriptedRandom : public cIQVRandomSource
{
public:
    explicit cScriptedRandom(std::initializer_list<int> values);
    ~cScriptedRandom();

    int Next() override;
    void Add(std::initializer_list<int> values);
    void Add(int value) { m_values.push_back(value); }
    // Checks now that every scripted value was drawn.
    void ExpectAllDrawn();

private:
    std::deque<int> m_values;
    int m_drawn = 0;
};
