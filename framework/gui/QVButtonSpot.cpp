/*
 * A button loads a three-frame image strip and sizes its rectangle to one frame. Presses and
 * releases switch its state between normal and pressed unless it is disabled. Draw maps the state
 * to a frame, copies that slice of the strip, and draws the label over it in the colour kept for
 * that frame.
 */
#include "framework/gui/QVButtonSpot.h"

#include "framework/gui/QVSpotImage.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformWindow.h"

namespace {

// The default label colour for every frame until SetColors changes it.
const u32 kOpaqueBlack = 0xFF000000;
const int kFrameCount = 3;
const int kLabelMargin = 5;

} // namespace

cQVButtonSpot::cQVButtonSpot(int x, int y, const char* imageFile, const char* label, int id, u32 colourKey)
    : m_label(label ? label : ""), m_colours{kOpaqueBlack, kOpaqueBlack, kOpaqueBlack}
{
    // The id is set first; MakeImage throws when the image cannot be made, and the object is then
    // never constructed.
    SetId(id);
    MakeImage(x, y, imageFile, &colourKey);
}

cQVButtonSpot::cQVButtonSpot(int x, int y, const char* imageFile, const char* label, int id)
    : m_label(label ? label : ""), m_colours{kOpaqueBlack, kOpaqueBlack, kOpaqueBlack}
{
    SetId(id);
    MakeImage(x, y, imageFile, nullptr);
}

void cQVButtonSpot::MakeImage(int x, int y, const char* imageFile, const u32* colourKey)
{
    m_image = LoadSpotImage(imageFile, colourKey, "Push button failed to create image");
    m_rect[0] = x;
    m_rect[1] = y;
    // Only one frame is wide: a 300-pixel strip gives a rectangle 100 pixels wide.
    m_rect[2] = x + m_image->GetWidth() / kFrameCount;
    m_rect[3] = y + m_image->GetHeight();
}

cQVButtonSpot::~cQVButtonSpot()
{
    DestroySpotImage(m_image);
}

int cQVButtonSpot::OnMouseDown(int, int)
{
    // Set even when disabled, so IsPressed still routes the release to this button.
    m_pressed = true;
    if (m_state == kDisabled)
        return 0;
    m_state = kPressed;
    return GetId();
}

int cQVButtonSpot::OnMouseUp(int, int)
{
    m_pressed = false;
    if (m_state == kDisabled)
        return 0;
    m_state = kNormal;
    return GetId();
}

int cQVButtonSpot::FrameOf(int state) const
{
    // Disabled (3) and checked (2) both show frame 2.
    return state == kNormal || state == kPressed ? state : kChecked;
}

void cQVButtonSpot::Draw(cIQVPlatformWindow* window)
{
    const int width = m_image->GetWidth();
    const int frame = FrameOf(m_state);
    // The source x is the frame times one frame's width: with a 300-pixel strip, pressed (frame 1)
    // starts at 100.
    window->DrawSurfacePart(m_rect[0], m_rect[1], frame * width / kFrameCount, 0, width / kFrameCount,
                            m_image->GetHeight(), m_image, true);
    if (m_label.empty())
        return;
    const char* text = m_label.c_str();
    // Centring example: left 10, right 110 and text 40 wide give x = (10 + 110 - 40) / 2 = 40.
    const int x = m_centreHorizontally ? (m_rect[0] + m_rect[2] - window->GetTextWidth(text)) / 2
                                       : m_rect[0] + kLabelMargin;
    const int y = m_centreVertically ? (m_rect[1] + m_rect[3] - window->GetTextHeight(text)) / 2
                                     : m_rect[1] + kLabelMargin;
    // The colour is indexed by frame, so a disabled label uses the checked colour.
    window->DrawText(x, y, text, &m_colours[frame], true);
}

void cQVButtonSpot::SetColors(const u32& normal, const u32& pressed, const u32& checked)
{
    m_colours[kNormal] = normal;
    m_colours[kPressed] = pressed;
    m_colours[kChecked] = checked;
}

void cQVButtonSpot::SetCentering(bool horizontal, bool vertical)
{
    m_centreHorizontally = horizontal;
    m_centreVertically = vertical;
}
