#pragma once
// The state every rasterizer shares: render states, constant colour, blend
// arguments and the current texture, with a stack of saved copies. Drivers
// derive from it and supply the drawing and the textures.
#include <deque>

#include "platform/IQVRasterizer.h"

class cQVRasterizer : public cIQVRasterizer
{
public:
    // Common base of the drivers' texture classes.
    class cQVTexture : public cIQVTexture
    {
    };

    struct sRasterizerState
    {
        unsigned char renderStates[kRenderStateCount];
        u32 colour;
        int sourceA;
        int sourceB;
        int alphaSource;
        int mode;
        cIQVTexture* texture;
    };

    // Becomes the driver-wide current rasterizer.
    cQVRasterizer();
    // Stops being the current rasterizer, if it still is.
    ~cQVRasterizer() override;
    cQVRasterizer(const cQVRasterizer&) = delete;
    cQVRasterizer& operator=(const cQVRasterizer&) = delete;

    void SetTexture(cIQVTexture* texture) override;
    // States outside the table are ignored and read as off.
    void SetRenderState(int state, bool on) override;
    bool GetRenderState(int state) override;
    bool SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode) override;
    void SetColor(u32 colour) override;
    void PushState() override;
    // Restores the newest saved state and re-applies it through the virtual
    // setters, so the device follows. Nothing happens when nothing is saved.
    void PopState() override;

protected:
    const sRasterizerState& GetCurrentState() const { return m_current; }
    // Before a texture is freed: the current texture, when it is that one,
    // becomes null through the virtual SetTexture, and no saved state keeps it.
    void DropTexture(cIQVTexture* texture);

private:
    std::deque<sRasterizerState> m_saved;
    sRasterizerState m_current;
};

// The most recently made rasterizer that still exists, or null. Tiled
// surfaces make and draw their tile textures through it.
cQVRasterizer* GetCurrentRasterizer();
