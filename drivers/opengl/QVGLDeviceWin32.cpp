/*
 * Implements cIQVGLDevice by handing each call to the OpenGL 1.1 or GLU function of the same
 * meaning, on whatever rendering context is current on the calling thread, so that context must be
 * made current before any call. Nothing is cached or checked here. The static_asserts tie each
 * enumerator of the interface to its <GL/gl.h> constant, which is what lets the unsigned and int
 * arguments go through without translation.
 */
#include "drivers/opengl/QVGLDeviceWin32.h"

#include "platform/win32/QVWindows.h"

#include <GL/gl.h>
#include <GL/glu.h>

// The device's numbers are OpenGL's own.
static_assert(kGLFog == GL_FOG && kGLDepthTest == GL_DEPTH_TEST && kGLAlphaTest == GL_ALPHA_TEST &&
                  kGLBlend == GL_BLEND && kGLTexture2D == GL_TEXTURE_2D,
              "capabilities");
// Texture formats and environment modes are checked along with comparison functions and blend
// factors, because TexImage2D and TexEnvMode take them as plain ints.
static_assert(kGLGreater == GL_GREATER && kGLSrcAlpha == GL_SRC_ALPHA && kGLOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA &&
                  kGLAlpha == GL_ALPHA && kGLRgba == GL_RGBA && kGLModulate == GL_MODULATE && kGLReplace == GL_REPLACE &&
                  kGLNearest == GL_NEAREST && kGLLinear == GL_LINEAR && kGLClamp == GL_CLAMP,
              "values");
static_assert(kGLMagFilter == GL_TEXTURE_MAG_FILTER && kGLMinFilter == GL_TEXTURE_MIN_FILTER &&
                  kGLWrapS == GL_TEXTURE_WRAP_S && kGLWrapT == GL_TEXTURE_WRAP_T,
              "texture parameters");
static_assert(kGLUnpackRowLength == GL_UNPACK_ROW_LENGTH && kGLUnpackSkipRows == GL_UNPACK_SKIP_ROWS &&
                  kGLUnpackSkipPixels == GL_UNPACK_SKIP_PIXELS,
              "pixel storage");
static_assert(kGLLines == GL_LINES && kGLLineLoop == GL_LINE_LOOP && kGLTriangleFan == GL_TRIANGLE_FAN &&
                  kGLQuads == GL_QUADS,
              "primitives");
static_assert(kGLDepthBufferBit == GL_DEPTH_BUFFER_BIT && kGLColorBufferBit == GL_COLOR_BUFFER_BIT, "buffers");

void cQVGLDeviceWin32::SetPixelProjection(int width, int height)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The projection matrix is selected last, so it stays the current matrix after the call.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    // Bottom is height and top is 0, which turns y downward: window row 0 is the top edge and y =
    // height the bottom one. gluOrtho2D fixes near and far at -1 and 1.
    gluOrtho2D(0.0, width, height, 0.0);
}

void cQVGLDeviceWin32::Enable(unsigned capability)
{
    glEnable(capability);
}

void cQVGLDeviceWin32::Disable(unsigned capability)
{
    glDisable(capability);
}

void cQVGLDeviceWin32::BlendFunc(unsigned source, unsigned destination)
{
    glBlendFunc(source, destination);
}

void cQVGLDeviceWin32::AlphaFunc(unsigned function, float reference)
{
    glAlphaFunc(function, reference);
}

void cQVGLDeviceWin32::DepthFunc(unsigned function)
{
    glDepthFunc(function);
}

void cQVGLDeviceWin32::DepthMask(bool write)
{
    glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void cQVGLDeviceWin32::ClearDepth(double depth)
{
    glClearDepth(depth);
}

void cQVGLDeviceWin32::Clear(unsigned buffers)
{
    glClear(buffers);
}

unsigned cQVGLDeviceWin32::GenTexture()
{
    // Starts at 0 so that the caller gets 0, the default texture, if glGenTextures writes no name.
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

void cQVGLDeviceWin32::DeleteTexture(unsigned name)
{
    // A one-element array for OpenGL's count-and-pointer form.
    const GLuint names[1] = {name};
    glDeleteTextures(1, names);
}

void cQVGLDeviceWin32::BindTexture(unsigned name)
{
    glBindTexture(GL_TEXTURE_2D, name);
}

void cQVGLDeviceWin32::TexParameter(unsigned parameter, int value)
{
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void cQVGLDeviceWin32::TexEnvMode(int mode)
{
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

void cQVGLDeviceWin32::TexImage2D(int internalFormat, int width, int height, const void* rgba)
{
    // Only level 0 and no border; the source is always RGBA unsigned bytes whatever internalFormat
    // is, e.g. kGLAlpha keeps just the alpha of each texel.
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void cQVGLDeviceWin32::PixelStore(unsigned parameter, int value)
{
    glPixelStorei(parameter, value);
}

void cQVGLDeviceWin32::Begin(unsigned primitive)
{
    glBegin(primitive);
}

void cQVGLDeviceWin32::End()
{
    glEnd();
}

void cQVGLDeviceWin32::Color3ub(unsigned char red, unsigned char green, unsigned char blue)
{
    glColor3ub(red, green, blue);
}

void cQVGLDeviceWin32::Color4ub(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
{
    glColor4ub(red, green, blue, alpha);
}

void cQVGLDeviceWin32::TexCoord2f(float s, float t)
{
    glTexCoord2f(s, t);
}

void cQVGLDeviceWin32::Vertex2f(float x, float y)
{
    glVertex2f(x, y);
}

void cQVGLDeviceWin32::Vertex4f(float x, float y, float z, float w)
{
    glVertex4f(x, y, z, w);
}

void cQVGLDeviceWin32::RasterPos2i(int x, int y)
{
    glRasterPos2i(x, y);
}

void cQVGLDeviceWin32::MoveRasterPos(float dx, float dy)
{
    // A bitmap of width and height 0 with no data draws nothing but still advances the raster
    // position by (dx, dy), and only from a valid position such as one set by RasterPos2i.
    glBitmap(0, 0, 0.0f, 0.0f, dx, dy, nullptr);
}

void cQVGLDeviceWin32::DrawPixels(int width, int height, const void* rgba)
{
    // The bytes are read through the current unpack settings, so a row length and skips set
    // beforehand choose the part of a larger buffer.
    glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void cQVGLDeviceWin32::NewList(unsigned name)
{
    glNewList(name, GL_COMPILE);
}

void cQVGLDeviceWin32::EndList()
{
    glEndList();
}

void cQVGLDeviceWin32::BlankBitmap(float dx, float dy)
{
    // The bit is read through the unpack settings, which a picture's part
    // leaves skipping rows and pixels: with them it would be read from
    // beyond the byte.
    static const GLubyte kNoBit = 0;
    // Saves the client pixel-store state and restores it afterwards, so the caller's unpack
    // settings, and any cached copy of them, are unchanged by this call.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // Every bit of kNoBit is 0, so whichever bit the unpack order reads, no pixel is set; origin
    // 0, 0 keeps the move exactly (dx, dy).
    glBitmap(1, 1, 0.0f, 0.0f, dx, dy, &kNoBit);
    glPopClientAttrib();
}

void cQVGLDeviceWin32::ListBase(unsigned base)
{
    glListBase(base);
}

void cQVGLDeviceWin32::CallLists(int count, const unsigned char* lists)
{
    // Each byte names one list, to which OpenGL adds the base set by ListBase.
    glCallLists(count, GL_UNSIGNED_BYTE, lists);
}
