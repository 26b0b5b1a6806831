/*
 * Shared window behaviour: owning the interpreter, drawing the cursor at the stored mouse
 * position, and forwarding drawing to the interpreter.
 */
#include "platform/core/QVPlatformWindow.h"

#include "platform/IQVCommandInterpreter.h"

cQVPlatformWindow::~cQVPlatformWindow()
{
    // Only the interpreter is owned here; rasterizer and cursor are not freed.
    delete m_interpreter;
    m_interpreter = nullptr;
}

void cQVPlatformWindow::DrawCursor()
{
    // Both a visible flag and a set surface are needed.
    if (m_cursorVisible && m_cursor)
        DrawSurface(m_mouse[0], m_mouse[1], m_cursor, true);
}

void cQVPlatformWindow::SetCommandInterpreter(cIQVCommandInterpreter* interpreter)
{
    m_interpreter = interpreter;
    // The interpreter gets a back pointer to this window.
    if (interpreter)
        interpreter->SetWindow(this);
}

void cQVPlatformWindow::DrawCommandInterpreter()
{
    if (m_interpreter)
        m_interpreter->Draw();
}

void cQVPlatformWindow::SetMousePosition(int x, int y)
{
    m_mouse[0] = x;
    m_mouse[1] = y;
}
