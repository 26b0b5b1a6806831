#pragma once
// The program's picture and its source of input. Colours of the 2-D
// operations are 0xAARRGGBB (alpha ignored); toBack true draws into the back
// buffer, false into the visible one. Rectangles are left, top, right, bottom.
//
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp);
// the Reserved slots have no caller and hold their places for the slots after them.
#include "platform/IQVRenderTarget.h"
#include "platform/QVTypes.h"

class cIQVCommandInterpreter;
class cIQVRasterizer;
class cIQVGraphicSurface;
class cIQVFont;

// Mouse-button flags of the interpreters' mouse events (the Windows MK_ values).
enum eMouseButton
{
    kMouseLeft = 1,
    kMouseRight = 2,
    kMouseShift = 4,
    kMouseControl = 8,
    kMouseMiddle = 16
};

class cIQVPlatformWindow : public cIQVRenderTarget
{
public:
    virtual void Create(bool windowed) = 0;
    virtual void DrawCursor() = 0;
    virtual cIQVCommandInterpreter* GetCommandInterpreter() = 0;
    virtual void SetCommandInterpreter(cIQVCommandInterpreter* interpreter) = 0;
    virtual cIQVRasterizer* GetRasterizer() = 0;
    virtual void Refresh() = 0;
    virtual void Paint() = 0;
    virtual void Blackout() = 0;
    virtual void DrawCommandInterpreter() = 0;
    virtual void PollInput() = 0;
    virtual void DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height,
                                 cIQVGraphicSurface* surface, bool toBack) = 0;
    virtual void DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack) = 0;
    virtual void FillRect(const int* rect, const u32* colour, bool toBack) = 0;
    virtual void FrameRect(const int* rect, const u32* colour, bool toBack) = 0;
    virtual void SetFont(cIQVFont* font) = 0;
    virtual void DrawTextInRect(const int* rect, const char* text, const u32* colour, bool toBack) = 0;
    virtual void DrawText(int x, int y, const char* text, const u32* colour, bool toBack) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack) = 0;
    virtual int GetTextHeight(const char* text) = 0;
    virtual int GetTextWidth(const char* text) = 0;
    virtual void Reserved1(int, int, int, int, int, int) = 0;
    virtual void Reserved2(int, int, int, int, int, int, int) = 0;
    virtual void Reserved3(int, int, int, int) = 0;
    virtual void PumpMessages() = 0;
    virtual void SetPalette(const u32* colours) = 0; // 256 entries
    virtual int* GetMousePosition() = 0;             // {x, y}
    virtual void SetCursorVisible(bool visible) = 0;
    virtual bool IsCursorVisible() = 0;
    virtual void SetCursorSurface(cIQVGraphicSurface* surface) = 0;
    virtual void Destroy() = 0;
};
