/*
 * Holds the null window's ownership of its interpreter and the null factory's zero display format.
 */
#include "tests/support/NullPlatform.h"

#include <algorithm>

#include "platform/IQVCommandInterpreter.h"
#include "platform/QVDisplayRecord.h"

cNullWindow::~cNullWindow()
{
    delete m_interpreter;
}

void cNullWindow::SetCommandInterpreter(cIQVCommandInterpreter* interpreter)
{
    // Reinstalling the same interpreter keeps it alive; installing another deletes the old one,
    // and installing null deletes it and leaves none.
    if (interpreter != m_interpreter)
        delete m_interpreter;
    m_interpreter = interpreter;
}

void cNullFactory::GetDisplayFormat(int* out)
{
    std::fill(out, out + kDisplayFormatSize, 0);
}
