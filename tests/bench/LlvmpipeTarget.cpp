/*
 * Renders a captured triangle list with Mesa's llvmpipe in a window-less EGL context. Open must
 * succeed before DrawFrame or ReadPixels is used: it makes the context current, then builds and
 * binds a framebuffer with a 16-bit renderbuffer and fixed-function state. After that, LoadList
 * uploads each distinct texture once and all vertices into one static buffer, grouping consecutive
 * triangles into runs. DrawFrame replays the runs with per-run texture, alpha test and culling,
 * and ReadPixels returns the picture top row first. A failed step stores its text in m_error
 * through Fail.
 */
#include "tests/bench/LlvmpipeTarget.h"

#define GL_GLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include "tests/bench/BusyFrame.h"

namespace {

// Interleaved as the fixed-function pointers read them.
struct sGLVertex
{
    // x and y are screen pixels; s and t are already divided by the texture's size.
    float x, y, s, t;
};

} // namespace

cLlvmpipeTarget::~cLlvmpipeTarget()
{
    // Without a context there is nothing to delete. When a later step failed, names still at 0 are
    // passed on, and OpenGL ignores a zero name.
    if (!m_context)
        return;
    for (const auto& texture : m_textures)
        glDeleteTextures(1, &texture.second);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteRenderbuffers(1, &m_renderbuffer);
    glDeleteFramebuffers(1, &m_framebuffer);
    // Releases the context from this thread before destroying it and the display.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
    eglTerminate(m_display);
}

// Returning false lets every failing step end with a single return Fail(...).
bool cLlvmpipeTarget::Fail(const std::string& text)
{
    m_error = text;
    return false;
}

bool cLlvmpipeTarget::Open(const std::vector<sCapturedTriangle>& triangles)
{
    // Short-circuits, so LoadList uploads only into a current context with a complete framebuffer.
    if (!MakeContext() || !MakeRenderbuffer())
        return false;
    LoadList(triangles);
    return true;
}

// No window and no X display: Mesa's surfaceless platform, a context made
// current without a surface.
bool cLlvmpipeTarget::MakeContext()
{
    // The platform-display entry point is an extension, so it is looked up at run time; a null
    // pointer means this EGL lacks it.
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay)
        return Fail("EGL has no eglGetPlatformDisplayEXT");
    m_display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!m_display || !eglInitialize(m_display, nullptr, nullptr))
        return Fail("EGL's surfaceless platform did not start (Mesa's libegl-mesa0 and libgl1-mesa-dri?)");
    if (!eglBindAPI(EGL_OPENGL_API))
        return Fail("EGL offers no desktop OpenGL");
    // The default asks for window surfaces, which this platform has none of.
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // Asks for at most one configuration; a count below 1 means none matched.
    if (!eglChooseConfig(m_display, wanted, &config, 1, &configs) || configs < 1)
        return Fail("EGL has no OpenGL configuration");
    m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, nullptr);
    if (!m_context)
        return Fail("EGL made no OpenGL context");
    if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context))
        return Fail("the OpenGL context cannot be current without a surface");
    // glGetString can return null, in which case "?" is reported instead.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_renderer = renderer ? renderer : "?";
    return true;
}

bool cLlvmpipeTarget::MakeRenderbuffer()
{
    // The framebuffer stays bound from here on, so every draw, clear and glReadPixels uses it
    // rather than a default surface.
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glGenRenderbuffers(1, &m_renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB565, kBusyWidth, kBusyHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_renderbuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return Fail("a 640 x 480 RGB565 renderbuffer is not complete");
    // The driver may store more bits than were asked for, so the real sizes are read back. Only a
    // total of 16 (for example 5 + 6 + 5) is accepted.
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_RED_SIZE, &m_redBits);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_GREEN_SIZE, &m_greenBits);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_BLUE_SIZE, &m_blueBits);
    if (m_redBits + m_greenBits + m_blueBits != 16)
        return Fail("the renderbuffer is not 16-bit");

    glViewport(0, 0, kBusyWidth, kBusyHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Screen y runs down; row 0 of the picture is the top.
    glOrtho(0, kBusyWidth, kBusyHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Depth, blending and dithering are off, REPLACE puts the texel colour straight on screen, and
    // the alpha reference of 0.5 splits the 1-bit alpha of 5-5-5-1 texels: 0 is dropped, 1 is
    // kept.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glAlphaFunc(GL_GREATER, 0.5f);
    glClearColor(0, 0, 0, 0);
    return true;
}

// Keyed textures as 5-5-5-1 with the key's texels transparent, the others
// as they are.
unsigned cLlvmpipeTarget::Upload(const tSoftware16::SoftwareTexture& texture)
{
    const sQVTexelRowsT<unsigned short> rows = texture.GetRows();
    std::vector<unsigned short> texels;
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            const unsigned short texel = rows.rows[y][x];
            if (!rows.keyed)
                texels.push_back(texel);
            else if (texel == rows.key)
                texels.push_back(0);
            else
                texels.push_back(static_cast<unsigned short>((texel & 0xFFC0) | ((texel & 0x1F) << 1) | 1));
        }
    }
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Texel rows are 2 bytes a texel, so an alignment of 2 stops OpenGL from expecting rows padded
    // to 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    if (rows.keyed)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB5_A1, rows.width, rows.height, 0, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1,
                     texels.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, rows.width, rows.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     texels.data());
    // Nearest texels and edge clamping, so no filtering blends across texels or wraps the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Texel coordinates become OpenGL's 0-1 range of each texture.
void cLlvmpipeTarget::LoadList(const std::vector<sCapturedTriangle>& triangles)
{
    std::vector<sGLVertex> vertices;
    for (const sCapturedTriangle& triangle : triangles) {
        // operator[] inserts 0 for a texture seen for the first time. glGenTextures never returns
        // 0, so 0 marks a texture not yet uploaded.
        unsigned& name = m_textures[triangle.texture];
        if (!name)
            name = Upload(*triangle.texture);
        const sQVTexelRowsT<unsigned short> rows = triangle.texture->GetRows();
        const int first = static_cast<int>(vertices.size());
        for (const cQVVertex& v : triangle.v)
            vertices.push_back({v.x, v.y, v.u / rows.width, v.v / rows.height});
        // A new run starts only when the texture or cullSign changes from the previous triangle.
        // Triangles with the same texture that are not adjacent therefore become separate runs and
        // separate draws.
        if (m_runs.empty() || m_runs.back().texture != name || m_runs.back().cullSign != triangle.cullSign)
            m_runs.push_back({first, 0, name, rows.keyed, triangle.cullSign});
        m_runs.back().count += 3;
    }
    // The buffer stays bound, so the pointers below are byte offsets into it rather than client
    // memory.
    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(sGLVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // Offset 0 of each 16-byte vertex is x, y; offset 8 is s, t.
    glVertexPointer(2, GL_FLOAT, sizeof(sGLVertex), nullptr);
    glTexCoordPointer(2, GL_FLOAT, sizeof(sGLVertex), reinterpret_cast<const void*>(2 * sizeof(float)));
}

// The projection keeps the screen's picture unmirrored, so a triangle that
// runs counter-clockwise on the screen is a front face to OpenGL: sign 1
// culls front faces, -1 back faces.
void cLlvmpipeTarget::DrawFrame()
{
    // Clears to the black colour set in MakeRenderbuffer.
    glClear(GL_COLOR_BUFFER_BIT);
    for (const sRun& run : m_runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        if (run.keyed)
            glEnable(GL_ALPHA_TEST);
        else
            glDisable(GL_ALPHA_TEST);
        // A cullSign of 0 draws both faces.
        if (run.cullSign == 0) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(run.cullSign > 0 ? GL_FRONT : GL_BACK);
        }
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    // glFinish waits until llvmpipe has finished rasterizing, so a timed frame includes all of its
    // work.
    glFinish();
}

std::vector<unsigned short> cLlvmpipeTarget::ReadPixels() const
{
    // glReadPixels returns the bottom row first; the loop reverses the rows, so output row 0 comes
    // from read row 479.
    std::vector<unsigned short> bottomUp(static_cast<std::size_t>(kBusyWidth) * kBusyHeight);
    // Pixels are 2 bytes, and an alignment of 2 reads rows with no padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 2);
    glReadPixels(0, 0, kBusyWidth, kBusyHeight, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, bottomUp.data());
    std::vector<unsigned short> pixels(bottomUp.size());
    for (int y = 0; y < kBusyHeight; ++y)
        std::copy_n(bottomUp.begin() + static_cast<long>(kBusyHeight - 1 - y) * kBusyWidth, kBusyWidth,
                    pixels.begin() + static_cast<long>(y) * kBusyWidth);
    return pixels;
}
