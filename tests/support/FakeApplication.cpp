/*
 * Looks up an option by exact name and value index; a missing name or an index past its values
 * gives -1 or an empty string.
 */
#include "tests/support/FakeApplication.h"

#include <cstdlib>

int cFakeApplication::GetCommandInt(const char* name, unsigned index) const
{
    auto found = m_options.find(name);
    if (found == m_options.end() || index >= found->second.size())
        return -1;
    // A value that is not a number reads as atoi's 0.
    return std::atoi(found->second[index].c_str());
}

const char* cFakeApplication::GetCommandString(const char* name, unsigned index) const
{
    auto found = m_options.find(name);
    if (found == m_options.end() || index >= found->second.size())
        return "";
    return found->second[index].c_str();
}
