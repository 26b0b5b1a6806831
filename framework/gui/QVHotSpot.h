#pragma once
// A rectangle of the screen with an id that draws itself and answers mouse
// presses and releases. Both edges of the rectangle count as inside.

class cIQVPlatformWindow;

class cQVHotSpot
{
public:
    cQVHotSpot();
    cQVHotSpot(const int* rectangle, int id);
    virtual ~cQVHotSpot() {}

    virtual void Offset(int dx, int dy);
    virtual void MoveTo(int x, int y);
    virtual bool HitTest(int x, int y);
    virtual bool IsPressed();
    // Return an id, or 0 for none.
    virtual int OnMouseDown(int x, int y);
    virtual int OnMouseUp(int x, int y);
    virtual bool TestPoint(int x, int y);
    virtual void Draw(cIQVPlatformWindow* window) = 0;
    virtual void SetTag(int, int value);
    virtual int GetId();
    virtual void SetId(int id);

    const int* GetRect() const { return m_rect; }

protected:
    int m_rect[4]; // left, top, right, bottom
    int m_tag;
    int m_id;
};
