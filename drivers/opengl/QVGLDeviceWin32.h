/*
 * Declares the device that forwards every call to opengl32.dll. It holds no state of its own, so
 * all its instances act on the same current context, and OpenGL sees the calls in the order they
 * are made.
 */
#pragma once
// The OpenGL that glowplex draws with: every call goes straight to
// opengl32.dll, on the rendering context current on the thread.
#include "drivers/opengl/IQVGLDevice.h"

// Final and without members. Every call reaches OpenGL, so dropping repeated state calls is left
// to a cQVGLStateCache placed in front of it.
class cQVGLDeviceWin32 final : public cIQVGLDevice
{
public:
    void SetPixelProjection(int width, int height) override;
    void Enable(unsigned capability) override;
    void Disable(unsigned capability) override;
    void BlendFunc(unsigned source, unsigned destination) override;
    void AlphaFunc(unsigned function, float reference) override;
    void DepthFunc(unsigned function) override;
    void DepthMask(bool write) override;
    void ClearDepth(double depth) override;
    void Clear(unsigned buffers) override;
    // Returns 0 when glGenTextures writes no name.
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
    // Moves only from a valid raster position and may leave the window.
    void MoveRasterPos(float dx, float dy) override;
    void DrawPixels(int width, int height, const void* rgba) override;
    void NewList(unsigned name) override;
    void EndList() override;
    void BlankBitmap(float dx, float dy) override;
    void ListBase(unsigned base) override;
    void CallLists(int count, const unsigned char* lists) override;
};
