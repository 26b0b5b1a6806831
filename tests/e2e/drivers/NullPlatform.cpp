/*
 * The null window owns its command interpreter, deleting the old one when a different one is set
 * and on destruction; the null factory's display format is twenty zeros.
 */
#include "tests/e2e/drivers/NullPlatform.h"

#include <algorithm>

#include "platform/IQVCommandInterpreter.h"

cNullWindow::~cNullWindow()
{
    delete m_interpreter;
}

void cNullWindow::SetCommandInterpreter(cIQVCommandInterpreter* interpreter)
{
    if (interpreter != m_interpreter)
        delete m_interpreter;
    m_interpreter = interpreter;
}

void cNullFactory::GetDisplayFormat(int* out)
{
    std::fill(out, out + 20, 0);
}
