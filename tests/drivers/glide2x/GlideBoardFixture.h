#pragma once
// A freshly opened 640 x 480 board for each test, with helpers to draw
// rectangles and read pixels back through the frame-buffer calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "drivers/glide2x/glide2x.h"

class cGlideBoardTest : public ::testing::Test
{
protected:
    void SetUp() override { OpenBoard(0); }
    void TearDown() override { grGlideShutdown(); }

    // textureMemory 0: the default.
    static void OpenBoard(std::uint32_t textureMemory, int resolution = GR_RESOLUTION_640x480);

    static GrVertex Vertex(float x, float y, float oow = 1.0f, float s = 0, float t = 0, std::uint32_t abgr = 0xFFFFFFFF);
    // Two triangles over [x0, x1) x [y0, y1); s, t run from (s0, t0) at the
    // top-left to (s1, t1) at the bottom-right, at the given 1/w.
    static void DrawRect(float x0, float y0, float x1, float y1, std::uint32_t abgr = 0xFFFFFFFF, float oow = 1.0f,
                         float s0 = 0, float t0 = 0, float s1 = 0, float t1 = 0);
    static std::uint16_t Pixel(int x, int y, GrBuffer_t buffer = GR_BUFFER_BACKBUFFER);
    static std::vector<std::uint16_t> ReadAll(GrBuffer_t buffer = GR_BUFFER_BACKBUFFER);

    // Downloads 565 texels w x h (powers of two, ratio up to 8) at address
    // and makes them the source.
    static GrTexInfo TextureInfo(int width, int height, int format, void* texels);
    static void UseTexture(std::uint32_t address, GrTexInfo& info);
};

inline std::uint16_t Rgb565(int r, int g, int b)
{
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
