#pragma once
// A render target that can tell how far apart the rows of its last Lock lie.
// The render-target interface hands out only the first pixel; a back buffer
// whose rows are wider than the display needs this to be drawn into.

class cIQVPitchedRenderTarget
{
public:
    // Bytes from one row of the locked pixels to the next.
    virtual int GetLockedPitch() = 0;

protected:
    ~cIQVPitchedRenderTarget() {}
};
