#pragma once
// Where the board's pictures go: a window on the desktop in the library,
// nowhere in native builds and tests.
#include <cstdint>

class cIGlidePresenter
{
public:
    virtual ~cIGlidePresenter() {}
    // window: the handle given to grSstWinOpen.
    virtual void Open(std::uintptr_t window, int width, int height) = 0;
    // The whole picture, rows pitch bytes apart, at the window's client origin.
    virtual void Show(const std::uint16_t* pixels, int width, int height, int pitch) = 0;
    virtual void Close() = 0;
};
