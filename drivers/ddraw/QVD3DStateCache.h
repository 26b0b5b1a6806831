#pragma once
// Stands between the Direct3D rasterizer and its device: passes every call on
// except a state set again to the value the device already has, or the
// texture it already holds, and counts what reaches the device. It knows
// nothing of a new device until told, and drops every call while it has none.
#include "drivers/ddraw/IQVD3DDevice.h"

class cQVD3DStateCache : public cIQVD3DDevice
{
public:
    // What reached the device since the counts were last reset.
    struct sCounts
    {
        int scenes;        // BeginScene calls
        int textureBinds;  // texture changes, unbinding included
        int stateCalls;    // render and stage states set
        int skipped;       // states and textures that were already so
        int primitives;    // DrawPrimitive calls
    };

    cQVD3DStateCache();

    // Calls go to device from now on (null: none); what the device holds is unknown.
    void SetDevice(cIQVD3DDevice* device);
    bool IsBound(void* texture) const { return m_textureKnown && m_texture == texture; }

    int SetRenderState(int state, u32 value) override;
    int SetStageState(int state, u32 value) override;
    int SetTexture(void* texture) override;
    int BeginScene() override;
    int EndScene() override;
    int DrawPrimitive(int primitive, const sD3DTLVertex* vertices, int count) override;

    const sCounts& GetCounts() const { return m_counts; }
    void ResetCounts();

private:
    enum { kKnownStates = 64 };

    struct sKnown
    {
        bool known;
        u32 value;
    };

    int SetKnown(sKnown* table, int state, u32 value, int (cIQVD3DDevice::*set)(int, u32));
    void Forget();

    cIQVD3DDevice* m_device = nullptr;
    sKnown m_renderStates[kKnownStates];
    sKnown m_stageStates[kKnownStates];
    bool m_textureKnown = false;
    void* m_texture = nullptr;
    sCounts m_counts;
};
