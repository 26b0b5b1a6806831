#pragma once
// Stands between glowplex and OpenGL: passes every call on except a state
// set again to the value OpenGL already has (a capability, the depth test's
// function and mask, the texture environment, the unpack settings, the
// current colour, the bound texture and each texture's own filters and
// wrapping), and counts what
// reaches OpenGL. It knows nothing of a new device until told, and drops
// every call while it has none.
#include <unordered_map>

#include "drivers/opengl/IQVGLDevice.h"

class cQVGLStateCache : public cIQVGLDevice
{
public:
    // What reached OpenGL since the counts were last reset.
    struct sCounts
    {
        int textureBinds; // glBindTexture
        int uploads;      // glTexImage2D
        int primitives;   // glBegin/glEnd pairs
        int stateCalls;   // states that the cache watches, set
        int skipped;      // states and bindings that were already so
    };

    // Calls go to device from now on (null: none); what it holds is unknown.
    void SetDevice(cIQVGLDevice* device);

    void SetPixelProjection(int width, int height) override;
    void Enable(unsigned capability) override;
    void Disable(unsigned capability) override;
    void BlendFunc(unsigned source, unsigned destination) override;
    void AlphaFunc(unsigned function, float reference) override;
    void DepthFunc(unsigned function) override;
    void DepthMask(bool write) override;
    void ClearDepth(double depth) override;
    void Clear(unsigned buffers) override;
    unsigned GenTexture() override;
    void DeleteTexture(unsigned name) override;
    void BindTexture(unsigned name) override;
    void TexParameter(unsigned parameter, int value) override;
    void TexEnvMode(int mode) override;
    void TexImage2D(int internalFormat, int width, int height, const void* rgba) override;
    void PixelStore(unsigned parameter, int value) override;
    void Begin(unsigned primitive) override;
    void End() override;
    void Color3ub(unsigned char red, unsigned char green, unsigned char blue) override;
    void Color4ub(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) override;
    void TexCoord2f(float s, float t) override;
    void Vertex2f(float x, float y) override;
    void Vertex4f(float x, float y, float z, float w) override;
    void RasterPos2i(int x, int y) override;
    void MoveRasterPos(float dx, float dy) override;
    void DrawPixels(int width, int height, const void* rgba) override;
    void NewList(unsigned name) override;
    void EndList() override;
    void BlankBitmap(float dx, float dy) override;
    void ListBase(unsigned base) override;
    void CallLists(int count, const unsigned char* lists) override;

    const sCounts& GetCounts() const { return m_counts; }
    void ResetCounts() { m_counts = sCounts(); }

private:
    struct sKnown
    {
        bool known = false;
        int value = 0;
    };

    enum eSlot
    {
        kSlotFog,
        kSlotDepthTest,
        kSlotAlphaTest,
        kSlotBlend,
        kSlotTexture2D,
        kSlotDepthFunc,
        kSlotDepthMask,
        kSlotTexEnvMode,
        kSlotRowLength,
        kSlotSkipRows,
        kSlotSkipPixels,
        kSlotColour,
        kSlotCount,
        kNoSlot = kSlotCount
    };

    // The four parameters a texture keeps: filters and wrapping.
    struct sTextureParameters
    {
        sKnown values[4];
    };

    static int CapabilitySlot(unsigned capability);
    static int PixelStoreSlot(unsigned parameter);
    static int TextureParameterIndex(unsigned parameter);
    // True when the value must reach OpenGL; remembers it.
    bool Changes(sKnown& known, int value);
    bool ColourChanges(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha);

    cIQVGLDevice* m_device = nullptr;
    sKnown m_states[kSlotCount];
    sKnown m_bound;
    std::unordered_map<unsigned, sTextureParameters> m_textures;
    sCounts m_counts = sCounts();
};
