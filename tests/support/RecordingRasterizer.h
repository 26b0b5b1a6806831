#pragma once
// A rasterizer that draws nothing and records every call with its arguments
// and a copy of every vertex array, and textures backed by plain memory.
// Framework tests use cRecordingRasterizer; driver-side tests instantiate the
// template over the rasterizer base so that its state keeping is under test.
#include <memory>
#include <string>
#include <vector>

#include "platform/IQVRasterizer.h"

struct sRasterizerCall
{
    std::string name; // the operation: "BeginScene", "DrawPolygon", ...
    std::vector<cQVVertex> vertices;
    std::vector<int> args; // integer and boolean arguments in order
    u32 colour = 0;
    const cIQVRasterizer::cIQVTexture* texture = nullptr;
};

class cRecordingTexture : public cIQVRasterizer::cIQVTexture
{
public:
    cRecordingTexture(int width, int height, int format, int texelBytes)
        : m_width(width), m_height(height), m_format(format), m_pitch(width * texelBytes),
          m_texels(static_cast<size_t>(m_pitch) * height, 0xCD)
    {
    }
    void* Lock() override
    {
        ++m_locks;
        return m_texels.data();
    }
    void Unlock() override { ++m_unlocks; }
    void SetColorKey(bool on, u32 colour) override
    {
        m_keyed = on;
        m_key = colour;
    }
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    int GetPitch() override { return m_pitch; }
    int GetFormat() override { return m_format; }

    int m_width, m_height, m_format, m_pitch;
    std::vector<unsigned char> m_texels;
    int m_locks = 0;
    int m_unlocks = 0;
    bool m_keyed = false;
    u32 m_key = 0xFFFFFFFF;
};

template <class tBase>
class cRecordingRasterizerT : public tBase
{
public:
    typedef cIQVRasterizer::cIQVTexture tTexture;

    void BeginScene() override { Record("BeginScene"); }
    void EndScene() override { Record("EndScene"); }
    void DrawTriangle(const cQVVertex* v) override { Record("DrawTriangle", v, 3); }
    void DrawPolygon(const cQVVertex* v, int count) override { Record("DrawPolygon", v, count); }
    void DrawQuad(const cQVVertex* v) override { Record("DrawQuad", v, 4); }
    void DrawSprite(const cQVVertex* v) override { Record("DrawSprite", v, 2); }
    void DrawLine(const cQVVertex* v) override { Record("DrawLine", v, 2); }
    void SetPixel(int x, int y, int value) override { Record("SetPixel").args = {x, y, value}; }
    void SetRenderTarget(cIQVRenderTarget*) override { Record("SetRenderTarget"); }
    void Reserved() override { Record("Reserved"); }
    void SetTexture(tTexture* texture) override
    {
        Record("SetTexture").texture = texture;
        tBase::SetTexture(texture);
    }
    tTexture* CreateTextureFromFile(const char*, int format) override { return CreateTexture(1, 1, format); }
    tTexture* CreateTexture(int width, int height, int format) override
    {
        m_textures.push_back(std::make_unique<cRecordingTexture>(width, height, format, m_texelBytes));
        sRasterizerCall& call = Record("CreateTexture");
        call.args = {width, height, format};
        call.texture = m_textures.back().get();
        return m_textures.back().get();
    }
    void DestroyTexture(tTexture* texture) override
    {
        Record("DestroyTexture").texture = texture;
        for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
            if (it->get() == texture) {
                m_textures.erase(it);
                return;
            }
        }
        ++m_foreignDestroys;
    }
    void SetRenderState(int state, bool on) override
    {
        Record("SetRenderState").args = {state, on ? 1 : 0};
        tBase::SetRenderState(state, on);
    }
    bool GetRenderState(int state) override { return tBase::GetRenderState(state); }
    bool SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode) override
    {
        Record("SetBlendMode").args = {sourceA, sourceB, alphaSource, mode};
        return tBase::SetBlendMode(sourceA, sourceB, alphaSource, mode);
    }
    void SetColor(u32 colour) override
    {
        Record("SetColor").colour = colour;
        tBase::SetColor(colour);
    }
    void PushState() override
    {
        Record("PushState");
        tBase::PushState();
    }
    void PopState() override
    {
        Record("PopState");
        tBase::PopState();
    }

    // The names of the recorded calls, in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const sRasterizerCall& call : m_calls)
            names.push_back(call.name);
        return names;
    }
    // The recorded calls of one operation, in order.
    std::vector<sRasterizerCall> CallsOf(const std::string& name) const
    {
        std::vector<sRasterizerCall> calls;
        for (const sRasterizerCall& call : m_calls)
            if (call.name == name)
                calls.push_back(call);
        return calls;
    }

    std::vector<sRasterizerCall> m_calls;
    // Textures made and not yet destroyed.
    std::vector<std::unique_ptr<cRecordingTexture>> m_textures;
    // DestroyTexture calls with a texture this rasterizer did not make (or
    // had already destroyed).
    int m_foreignDestroys = 0;
    // Bytes per texel of the textures made from now on.
    int m_texelBytes = 4;

private:
    sRasterizerCall& Record(const char* name, const cQVVertex* v = nullptr, int count = 0)
    {
        m_calls.emplace_back();
        m_calls.back().name = name;
        if (v && count > 0)
            m_calls.back().vertices.assign(v, v + count);
        return m_calls.back();
    }
};

// The rasterizer state as far as framework code can see it; nothing is saved.
class cRasterizerStateStub : public cIQVRasterizer
{
public:
    void SetTexture(cIQVTexture*) override {}
    void SetRenderState(int, bool) override {}
    bool GetRenderState(int) override { return false; }
    bool SetBlendMode(int, int, int, int) override { return true; }
    void SetColor(u32) override {}
    void PushState() override {}
    void PopState() override {}
};

typedef cRecordingRasterizerT<cRasterizerStateStub> cRecordingRasterizer;
