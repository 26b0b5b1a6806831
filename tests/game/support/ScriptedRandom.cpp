/*
 * Installed as the random source, it hands out the scripted values front to back and counts each
 * draw for the failure messages. The destructor uninstalls it before checking that the whole
 * script was used.
 */
#include "tests/game/support/ScriptedRandom.h"

#include <gtest/gtest.h>

cScriptedRandom::cScriptedRandom(std::initializer_list<int> values) : m_values(values)
{
    SetRandomSource(this);
}

cScriptedRandom::~cScriptedRandom()
{
    SetRandomSource(nullptr);
    ExpectAllDrawn();
}

int cScriptedRandom::Next()
{
    if (m_values.empty()) {
        ADD_FAILURE() << "the rule drew more random values than scripted (" << m_drawn << " scripted)";
        // Returns 0 after reporting, so the rule can run on and later failures still show.
        return 0;
    }
    const int value = m_values.front();
    m_values.pop_front();
    ++m_drawn;
    return value;
}

void cScriptedRandom::Add(std::initializer_list<int> values)
{
    m_values.insert(m_values.end(), values);
}

void cScriptedRandom::ExpectAllDrawn()
{
    EXPECT_TRUE(m_values.empty()) << "the rule drew " << m_drawn << " random values; " << m_values.size()
                                  << " scripted values were left";
}
