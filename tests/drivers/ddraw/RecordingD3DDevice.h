#pragma once
// A Direct3D device for native tests: records every call as a short text
// ("AlphaBlendEnable=1", "MagFilter=2", "SetTexture 16", "BeginScene",
// "DrawPrimitive 6 x4") and keeps the vertices of the last draw. A test can
// make it refuse a texture.
#include <string>
#include <vector>

#include "drivers/ddraw/IQVD3DDevice.h"

class cRecordingD3DDevice : public cIQVD3DDevice
{
public:
    int SetRenderState(int state, u32 value) override;
    int SetStageState(int state, u32 value) override;
    int SetTexture(void* texture) override;
    int BeginScene() override;
    int EndScene() override;
    int DrawPrimitive(int primitive, const sD3DTLVertex* vertices, int count) override;

    // The value the device last got for a render state, or -1.
    long RenderState(int state) const;
    void* BoundTexture() const { return m_bound; }

    std::vector<std::string> m_calls;
    std::vector<sD3DTLVertex> m_lastVertices;
    void* m_refusedTexture = reinterpret_cast<void*>(-1);
    int m_refusal = 0;

private:
    std::vector<long> m_renderStates = std::vector<long>(64, -1);
    void* m_bound = nullptr;
};

// A fake texture handle for the device: small numbers that print well.
inline void* DeviceHandle(unsigned long value)
{
    return reinterpret_cast<void*>(value);
}
