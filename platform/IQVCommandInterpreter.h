#pragma once
// The receiver of input events and the drawer of its hot spots. Coordinates
// are client pixels, keys are set-1 scan codes (Escape is 1), buttons are the
// eMouseButton flags.
//
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp).

class cIQVPlatformWindow;

class cIQVCommandInterpreter
{
public:
    virtual ~cIQVCommandInterpreter() {}
    virtual void OnMouseUp(int x, int y, unsigned buttons) = 0;
    virtual void OnMouseDown(int x, int y, unsigned buttons) = 0;
    virtual void OnMouseMove(int x, int y, int dx, int dy, int dz, unsigned buttons) = 0;
    virtual void OnChar(int character) = 0;
    virtual void OnKeyDown(int key) = 0;
    virtual void OnKeyUp(int key) = 0;
    virtual void OnKeyHeld(int key) = 0;
    virtual void OnKeyNotHeld(int key) = 0;
    virtual void OnCommand(int command) = 0;
    virtual void SetWindow(cIQVPlatformWindow* window) = 0;
    virtual cIQVPlatformWindow* GetWindow() = 0;
    virtual void Draw() = 0;
};
