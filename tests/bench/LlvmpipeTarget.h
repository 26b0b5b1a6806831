#pragma once
// Mesa's llvmpipe, natively, through EGL without a window (Mesa's
// surfaceless platform): a desktop OpenGL context drawing into a 640 x 480
// RGB565 renderbuffer. It draws a captured triangle list the way the
// software rasterizer does: screen-space vertices (an orthographic
// projection, so texturing is affine), nearest texels replacing the colour,
// colour-keyed texels left out (alpha test), no depth, no blending, the same
// faces culled. The list's vertices and textures go to the GPU side once;
// a frame is a clear, one draw per run of triangles that share texture and
// culling, and a glFinish.
//
// llvmpipe reads LP_NUM_THREADS when the context is made; set it first.
#include <map>
#include <string>
#include <vector>

#include "tests/bench/TriangleCapture.h"

class cLlvmpipeTarget
{
public:
    cLlvmpipeTarget() = default;
    ~cLlvmpipeTarget();
    cLlvmpipeTarget(const cLlvmpipeTarget&) = delete;
    cLlvmpipeTarget& operator=(const cLlvmpipeTarget&) = delete;

    // Makes the context and the renderbuffer, and loads the list. False with
    // m_error set when EGL, the context or a 16-bit renderbuffer cannot be
    // had.
    bool Open(const std::vector<sCapturedTriangle>& triangles);
    void DrawFrame();
    // The picture as 5-6-5 pixels, top row first.
    std::vector<unsigned short> ReadPixels() const;
    // Draw calls a frame.
    std::size_t GetDrawCount() const { return m_runs.size(); }

    std::string m_error;
    std::string m_renderer; // GL_RENDERER
    int m_redBits = 0, m_greenBits = 0, m_blueBits = 0;

private:
    struct sRun
    {
        int first, count;
        unsigned texture; // GL name
        bool keyed;
        int cullSign;
    };

    bool Fail(const std::string& text);
    bool MakeContext();
    bool MakeRenderbuffer();
    unsigned Upload(const tSoftware16::SoftwareTexture& texture);
    void LoadList(const std::vector<sCapturedTriangle>& triangles);

    void* m_display = nullptr;
    void* m_context = nullptr;
    unsigned m_framebuffer = 0, m_renderbuffer = 0, m_vertexBuffer = 0;
    std::map<const tSoftware16::SoftwareTexture*, unsigned> m_textures;
    std::vector<sRun> m_runs;
};
