#pragma once
// A rasterizer that draws nothing, allocates nothing and only counts what it
// is asked to draw: for allocation tests and benchmarks of the scene.
#include "platform/IQVRasterizer.h"

class cCountingRasterizer : public cIQVRasterizer
{
public:
    void BeginScene() override { ++m_scenes; }
    void EndScene() override {}
    void DrawTriangle(const cQVVertex* v) override { Count(v, 3); }
    void DrawPolygon(const cQVVertex* v, int count) override { Count(v, count); }
    void DrawQuad(const cQVVertex* v) override { Count(v, 4); }
    void DrawSprite(const cQVVertex*) override {}
    void DrawLine(const cQVVertex*) override {}
    void SetPixel(int, int, int) override {}
    void SetRenderTarget(cIQVRenderTarget*) override {}
    void Reserved() override {}
    void SetTexture(cIQVTexture*) override { ++m_textureSwitches; }
    cIQVTexture* CreateTextureFromFile(const char*, int) override { return nullptr; }
    cIQVTexture* CreateTexture(int, int, int) override { return nullptr; }
    void DestroyTexture(cIQVTexture*) override {}
    void SetRenderState(int, bool) override {}
    bool GetRenderState(int) override { return false; }
    bool SetBlendMode(int, int, int, int) override { return true; }
    void SetColor(u32) override {}
    void PushState() override {}
    void PopState() override {}

    long long m_scenes = 0;
    long long m_textureSwitches = 0;
    long long m_polygons = 0;
    long long m_vertices = 0;
    // Folded from every vertex drawn, so that no work can be skipped unseen.
    u32 m_checksum = 0;

private:
    void Count(const cQVVertex* v, int count)
    {
        ++m_polygons;
        m_vertices += count;
        for (int i = 0; i < count; ++i)
            m_checksum = m_checksum * 31u + v[i].colour + static_cast<u32>(static_cast<int>(v[i].x * 16.0f));
    }
};
