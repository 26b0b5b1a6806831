#pragma once
// The base interpreter: empty handlers, and drawing of its hot spots in list
// order (later spots over earlier ones).
#include <list>

#include "platform/IQVCommandInterpreter.h"

class cQVHotSpot;

typedef std::list<cQVHotSpot*> tHotSpotList;

class cQVCommandInterpreter : public cIQVCommandInterpreter
{
public:
    cQVCommandInterpreter() {}

    void OnMouseUp(int x, int y, unsigned buttons) override {}
    void OnMouseDown(int x, int y, unsigned buttons) override {}
    void OnMouseMove(int x, int y, int dx, int dy, int dz, unsigned buttons) override {}
    void OnChar(int character) override {}
    void OnKeyDown(int key) override {}
    void OnKeyUp(int key) override {}
    void OnKeyHeld(int key) override {}
    void OnKeyNotHeld(int key) override {}
    void OnCommand(int command) override {}
    void SetWindow(cIQVPlatformWindow* window) override { m_window = window; }
    cIQVPlatformWindow* GetWindow() override { return m_window; }
    void Draw() override;
    // The spots this interpreter draws, owned by it; null when it has none.
    virtual tHotSpotList* GetHotSpotList() { return nullptr; }

protected:
    cIQVPlatformWindow* m_window = nullptr;
};

// The interpreter of a bare framework application: Escape quits.
class CDefaultCommandInterpreter : public cQVCommandInterpreter
{
public:
    void OnKeyDown(int key) override;
};
