#pragma once
// The push button: an image strip of three frames side by side (normal,
// pressed, checked or disabled) with a text label drawn over it. The button
// owns its image.
#include <string>

#include "framework/gui/QVHotSpot.h"
#include "platform/QVTypes.h"

class cIQVGraphicSurface;

class cQVButtonSpot : public cQVHotSpot
{
public:
    enum eState
    {
        kNormal = 0,
        kPressed = 1,
        kChecked = 2,
        kDisabled = 3
    };

    // An image with a transparent colour.
    cQVButtonSpot(int x, int y, const char* imageFile, const char* label, int id, u32 colourKey);
    // An opaque image.
    cQVButtonSpot(int x, int y, const char* imageFile, const char* label, int id);
    ~cQVButtonSpot() override;
    cQVButtonSpot(const cQVButtonSpot&) = delete;
    cQVButtonSpot& operator=(const cQVButtonSpot&) = delete;

    bool IsPressed() override { return m_pressed; }
    int OnMouseDown(int x, int y) override;
    // Reports the id wherever the release happens.
    int OnMouseUp(int x, int y) override;
    void Draw(cIQVPlatformWindow* window) override;
    // Text colours of the label (0xAARRGGBB) for states 0, 1, and 2 and 3.
    virtual void SetColors(const u32& normal, const u32& pressed, const u32& checked);
    virtual void SetCentering(bool horizontal, bool vertical);

    // Owners set the state directly: a dialog disables a button or shows one
    // choice of a group as selected. It shows from the next frame.
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    const std::string& GetLabel() const { return m_label; }

protected:
    int m_state = kNormal;
    std::string m_label;
    bool m_centreHorizontally = true;
    bool m_centreVertically = true;
    bool m_pressed = false;
    u32 m_colours[3];
    cIQVGraphicSurface* m_image = nullptr;

private:
    void MakeImage(int x, int y, const char* imageFile, const u32* colourKey);
    int FrameOf(int state) const;
};
