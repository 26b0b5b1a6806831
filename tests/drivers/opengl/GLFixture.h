#pragma once
// glowplex's machine-independent window and rasterizer over a recording
// OpenGL, on a 640 x 480 display with the driver's own colour layout.
#include <gtest/gtest.h>

#include <cstring>

#include "drivers/opengl/QVOpenGLDisplay.h"
#include "drivers/opengl/QVOpenGLWindow.h"
#include "platform/core/QVDisplayFormat.h"
#include "tests/drivers/opengl/RecordingGLDevice.h"

// The window without an operating-system half.
class cTestGLWindow final : public cQVOpenGLWindow
{
public:
    void Create(bool) override
    {
        SetListBase(kListBase);
        InitGLState();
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

    cRecordingGLDevice m_gl;
    cTestGLWindow m_window;
};
