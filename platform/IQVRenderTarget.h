#pragma once
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp).

// Something a rasterizer can draw into by locking it.
class cIQVRenderTarget
{
public:
    virtual ~cIQVRenderTarget() {}
    // First byte of the back buffer's pixels, or null.
    virtual void* Lock() = 0;
    virtual void Unlock() = 0;
};
