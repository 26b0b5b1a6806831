#pragma once
// With the option "use_blit" every surface the program makes is one of
// these: a graphic surface whose pixels live in a DirectDraw offscreen
// surface in system memory, drawn by the window with a (colour-keyed) blit.
// Locks nest; a lost surface is restored.
#include "drivers/ddraw/QVDirectDrawDriver.h"
#include "platform/core/QVGraphicSurface.h"

class cQVDirectDrawBuffer final : public cQVGraphicSurface
{
public:
    cQVDirectDrawBuffer() = default;
    ~cQVDirectDrawBuffer() override;

    // The pitch (GetPitch) is the one the surface reports, which need not
    // be width times the pixel size.
    void SetDimensions(int width, int height, bool keyed) override;
    void* Lock() override { return LockSprite(); }
    void Unlock() override { UnlockSprite(); }
    // The window blits the buffer.
    bool Draw(int, int, int, int, int, int) override { return false; }

    // The buffer's own operations follow the surface's in its virtual table in
    // a fixed order (tests/drivers/ddraw/DirectDrawBufferSlotTests.cpp).
    virtual void* LockSprite();
    virtual void UnlockSprite();
    // Does nothing and has no caller: it holds its entry in the table, so
    // that RestoreSprite keeps the one after it.
    virtual void Reserved2(int, int, int) {}
    // Brings the surface back after the display mode changed; the pixels are
    // not rewritten.
    virtual void RestoreSprite();

    IDirectDrawSurface4* GetSurface() const { return m_surface; }

private:
    DDSURFACEDESC2 Description() const;
    void CreateSurface(const char* failure);
    void LearnPitch();
    HRESULT LockWhole(DDSURFACEDESC2& locked);

    int m_lockCount = 0;
    void* m_lockedPixels = nullptr;
    IDirectDrawSurface4* m_surface = nullptr;
};
