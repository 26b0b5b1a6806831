#pragma once
// In place of the bridge screen: it records the pointer at each mouse
// movement for the tactical view's pick, keeps the cell the view hands back,
// and ends the program on Escape. It draws nothing.
#include "framework/gui/QVCommandInterpreter.h"
#include "game/view/TacticalPointer.h"

class cStandInBridge : public CDefaultCommandInterpreter, public cITacticalPointer
{
public:
    void OnMouseMove(int x, int y, int, int, int, unsigned) override
    {
        m_x = x;
        m_y = y;
        ++m_moves;
    }
    void GetPointer(int& x, int& y) override
    {
        x = m_x;
        y = m_y;
    }
    void SetHoveredCell(int column, int row) override
    {
        m_column = column;
        m_row = row;
    }

    int m_x = -1, m_y = -1, m_moves = 0;
    int m_column = -1, m_row = -1;
};
