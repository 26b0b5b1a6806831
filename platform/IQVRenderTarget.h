#pragma once

// Something a rasterizer can draw into by locking it.
class cIQVRenderTarget
{
public:
    virtual ~cIQVRenderTarget() {}
    // First byte of the back buffer's pixels, or null.
    virtual void* Lock() = 0;
    virtual void Unlock() = 0;
};
