#pragma once
// A one-line edit field: collects typed printable characters, takes backspace,
// and shows the tail of its text that fits, with a caret while active.
#include <string>

#include "framework/gui/QVHotSpot.h"
#include "platform/QVTypes.h"

class cQVEditSpot : public cQVHotSpot
{
public:
    // The text goes into saved games and the high-score file with a byte
    // length, so typing stops at this many characters.
    enum { kMaxTypedLength = 255 };

    cQVEditSpot(const int* rectangle, int id);

    void Draw(cIQVPlatformWindow* window) override;
    // Only the low 8 bits count: codes 32 to 126 are appended, 8 removes the
    // last character, everything else is ignored.
    virtual void OnChar(int character);
    virtual void SetText(const std::string& text);
    virtual std::string& GetText();
    virtual void SetColors(const u32& active, const u32& inactive);

    // The owner switches the field: active text is drawn with a caret.
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

private:
    bool m_active = true;
    std::string m_text;
    u32 m_activeColour = 0xFFFFFFFF;
    u32 m_inactiveColour = 0xFF808080;
};
