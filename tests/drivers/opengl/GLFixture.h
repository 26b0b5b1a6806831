#pragma once
// glowplex's machine-independent window and rasterizer over a recording
// OpenGL, on a 640 x 480 display with the driver's own colour layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "drivers/opengl/QVOpenGLDisplay.h"
#include "drivers/opengl/QVOpenGLWindow.h"
#include "platform/core/QVDisplayFormat.h"
#include "tests/drivers/opengl/RecordingGLDevice.h"

// The font the tests draw with: glyphs 6 to 9 pixels wide, and two without
// pixels, the blank (5 wide) and the last (9 wide).
struct sTestFont
{
    sTestFont()
    {
        for (int i = 0; i < cQVOpenGLWindow::kGlyphCount; ++i)
            glyphs[i] = {false, 6 + i % 4};
        glyphs[0] = {true, 5};
        glyphs[cQVOpenGLWindow::kGlyphCount - 1] = {true, 9};
    }

    int Width(const std::string& text) const
    {
        int width = 0;
        for (const char c : text)
            width += glyphs[c - cQVOpenGLWindow::kFirstGlyph].width;
        return width;
    }

    cQVOpenGLWindow::sGlyph glyphs[cQVOpenGLWindow::kGlyphCount];
};

// The window without an operating-system half.
class cTestGLWindow final : public cQVOpenGLWindow
{
public:
    void Create(bool) override
    {
        InitGLState();
        SetFontLists(kListBase, sTestFont().glyphs);
    }
    void Paint() override {}
    void PumpMessages() override {}
    void SetPalette(const u32*) override {}
    void Destroy() override {}

    enum { kListBase = 100 };
};

class GLFixture : public ::testing::Test
{
protected:
    GLFixture()
    {
        SetDisplaySize(640, 480);
        SetOpenGLDisplayFormat();
        m_window.GetGL().SetDevice(&m_gl);
        // The font's lists as a driver compiles them: nothing in a blank's.
        for (int i = 0; i < cQVOpenGLWindow::kGlyphCount; ++i)
            if (!m_font.glyphs[i].blank)
                m_gl.m_listAdvance[cTestGLWindow::kListBase + i] = static_cast<float>(m_font.glyphs[i].width);
        m_window.Create(true);
        m_gl.m_calls.clear();
    }

    cQVOpenGLRasterizer& Rasterizer() { return m_window.GetGLRasterizer(); }

    // A texture whose texels are all of one packed colour.
    cQVOpenGLRasterizer::cQVOpenGLTexture* MakeTexture(int width, int height, u32 colour = 0xFF102030u)
    {
        auto* texture =
            static_cast<cQVOpenGLRasterizer::cQVOpenGLTexture*>(Rasterizer().CreateTexture(width, height, 0));
        unsigned char* row = static_cast<unsigned char*>(texture->Lock());
        for (int y = 0; y < height; ++y, row += texture->GetBuffer().GetPitch())
            for (int x = 0; x < width; ++x)
                std::memcpy(row + x * 4, &colour, 4);
        texture->Unlock();
        return texture;
    }

    const sTestFont m_font;
    cRecordingGLDevice m_gl;
    cTestGLWindow m_window;
};
