#pragma once

// A font a window can be told to draw text with.
class cIQVFont
{
public:
    virtual ~cIQVFont() {}
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual void Create(const char* face, int width, int height) = 0;
};
