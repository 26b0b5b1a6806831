#pragma once
// What glowplex asks of OpenGL 1.1. The driver implements it over the real
// library with its rendering context current; native tests record the calls.
// Names and values are OpenGL's own numbers (the driver checks each against
// <GL/gl.h>), so they are passed on unchanged.

enum eGLCapability
{
    kGLFog = 0x0B60,
    kGLDepthTest = 0x0B71,
    kGLAlphaTest = 0x0BC0,
    kGLBlend = 0x0BE2,
    kGLTexture2D = 0x0DE1
};

enum eGLValue
{
    kGLGreater = 0x0204,
    kGLSrcAlpha = 0x0302,
    kGLOneMinusSrcAlpha = 0x0303,
    kGLAlpha = 0x1906,
    kGLRgba = 0x1908,
    kGLReplace = 0x1E01,
    kGLModulate = 0x2100,
    kGLNearest = 0x2600,
    kGLLinear = 0x2601,
    kGLClamp = 0x2900
};

enum eGLTextureParameter
{
    kGLMagFilter = 0x2800,
    kGLMinFilter = 0x2801,
    kGLWrapS = 0x2802,
    kGLWrapT = 0x2803
};

enum eGLPixelStore
{
    kGLUnpackRowLength = 0x0CF2,
    kGLUnpackSkipRows = 0x0CF3,
    kGLUnpackSkipPixels = 0x0CF4
};

enum eGLPrimitive
{
    kGLLines = 0x0001,
    kGLLineLoop = 0x0002,
    kGLTriangleFan = 0x0006,
    kGLQuads = 0x0007
};

enum eGLBufferBit
{
    kGLDepthBufferBit = 0x0100,
    kGLColorBufferBit = 0x4000
};

class cIQVGLDevice
{
public:
    virtual ~cIQVGLDevice() {}

    // Both matrices identity, the viewport over the whole window and a
    // projection in pixels: x to the right and y downward from the top-left
    // corner, depth range -1 to 1. The projection stays the current matrix.
    virtual void SetPixelProjection(int width, int height) = 0;

    virtual void Enable(unsigned capability) = 0;
    virtual void Disable(unsigned capability) = 0;
    virtual void BlendFunc(unsigned source, unsigned destination) = 0;
    virtual void AlphaFunc(unsigned function, float reference) = 0;
    virtual void DepthFunc(unsigned function) = 0;
    virtual void DepthMask(bool write) = 0;
    virtual void ClearDepth(double depth) = 0;
    virtual void Clear(unsigned buffers) = 0;

    // Textures, all on GL_TEXTURE_2D.
    virtual unsigned GenTexture() = 0;
    virtual void DeleteTexture(unsigned name) = 0;
    virtual void BindTexture(unsigned name) = 0;
    // A parameter of the bound texture.
    virtual void TexParameter(unsigned parameter, int value) = 0;
    // GL_TEXTURE_ENV_MODE of the texture environment.
    virtual void TexEnvMode(int mode) = 0;
    // Level 0 of the bound texture from RGBA bytes.
    virtual void TexImage2D(int internalFormat, int width, int height, const void* rgba) = 0;
    virtual void PixelStore(unsigned parameter, int value) = 0;

    // Immediate mode.
    virtual void Begin(unsigned primitive) = 0;
    virtual void End() = 0;
    virtual void Color3ub(unsigned char red, unsigned char green, unsigned char blue) = 0;
    virtual void Color4ub(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) = 0;
    virtual void TexCoord2f(float s, float t) = 0;
    virtual void Vertex2f(float x, float y) = 0;
    virtual void Vertex4f(float x, float y, float z, float w) = 0;

    // Pixels and bitmaps at the raster position.
    virtual void RasterPos2i(int x, int y) = 0;
    // Moves the raster position by window pixels (y upward), even beyond the
    // window: glBitmap with no bitmap.
    virtual void MoveRasterPos(float dx, float dy) = 0;
    // RGBA bytes, upward from the raster position.
    virtual void DrawPixels(int width, int height, const void* rgba) = 0;

    // Display lists: NewList starts compiling list name (GL_COMPILE), EndList
    // ends it.
    virtual void NewList(unsigned name) = 0;
    virtual void EndList() = 0;
    // Moves the raster position like MoveRasterPos, with a bitmap of one
    // pixel that is not set. Unlike an empty bitmap it can be compiled into a
    // display list: Mesa refuses one without pixels there (GL_OUT_OF_MEMORY)
    // and compiles nothing. Whatever the unpack settings are.
    virtual void BlankBitmap(float dx, float dy) = 0;
    virtual void ListBase(unsigned base) = 0;
    // One display list per byte.
    virtual void CallLists(int count, const unsigned char* lists) = 0;
};
