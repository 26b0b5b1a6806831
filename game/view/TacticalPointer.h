#pragma once
// What the tactical view exchanges with the bridge screen each frame: the
// pointer position the bridge recorded at its last mouse movement goes to
// the grid's pick, and the cell the grid picked (in the frame before) goes
// back as the sector a click selects.
class cITacticalPointer
{
public:
    virtual void GetPointer(int& x, int& y) = 0;
    // Column and row, each -1 when the pointer is over no cell.
    virtual void SetHoveredCell(int column, int row) = 0;

protected:
    ~cITacticalPointer() {}
};
