#pragma once
// Lines of text drawn top to bottom from the rectangle's top-left corner,
// neither clipped to the rectangle nor wrapped.
#include <string>
#include <vector>

#include "framework/gui/QVHotSpot.h"
#include "platform/QVTypes.h"

class cQVTextWindowSpot : public cQVHotSpot
{
public:
    // One first line holding the text, or none for a null text.
    cQVTextWindowSpot(const int* rectangle, const char* text, const u32& colour, int id);

    void Draw(cIQVPlatformWindow* window) override;
    virtual void AddLine(const std::string& line);
    virtual void AddLine(const char* line);
    virtual void Clear();
    virtual void SetColor(const u32& colour);

private:
    std::vector<std::string> m_lines;
    u32 m_colour;
};
