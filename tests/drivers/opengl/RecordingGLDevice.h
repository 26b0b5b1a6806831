#pragma once
// An OpenGL for native tests: records every call as a short text
// ("Enable TEXTURE_2D", "TexEnvMode MODULATE", "BindTexture 2",
// "Begin TRIANGLE_FAN", "DrawPixels 12x16") and keeps the state the calls
// leave: capabilities, the bound texture and each texture's parameters and
// image, the unpack settings, and what the last primitive sent. It follows
// the raster position across: how far each display list moves it, and where
// the raster calls and the lists called leave it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drivers/opengl/IQVGLDevice.h"

class cRecordingGLDevice : public cIQVGLDevice
{
public:
    struct sSentVertex
    {
        float x, y, z, w;
        float s, t;
        unsigned char colour[4];
    };

    struct sImage
    {
        int internalFormat, width, height;
        std::vector<unsigned char> rgba;
    };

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

    bool IsEnabled(unsigned capability) const { return m_enabled.count(capability) != 0; }
    // A parameter of a texture, or -1 when never set.
    int TextureParameter(unsigned name, unsigned parameter) const;
    // Calls recorded since the last clear that start with prefix.
    int CountCalls(const std::string& prefix) const;

    std::vector<std::string> m_calls;
    std::set<unsigned> m_enabled;
    std::set<unsigned> m_liveTextures;
    unsigned m_bound = 0;
    int m_envMode = -1;
    bool m_depthMask = true;
    int m_depthFunc = -1;
    std::map<unsigned, int> m_pixelStore;
    std::map<unsigned, sImage> m_images;
    // The last primitive: its vertices as sent, and the first drawn pixel row.
    std::vector<sSentVertex> m_lastPrimitive;
    std::vector<unsigned char> m_lastPixels;
    // How far each display list moves the raster position across; a list
    // not here moves it by nothing.
    std::map<unsigned, float> m_listAdvance;
    float m_rasterX = 0.0f;

private:
    std::map<unsigned, std::map<unsigned, int>> m_parameters;
    unsigned m_nextName = 1;
    sSentVertex m_current = sSentVertex();
    // Moves the raster position, or adds to the list being compiled.
    void Advance(float dx);

    bool m_compiling = false;
    unsigned m_compiledList = 0;
    unsigned m_listBase = 0;
};
