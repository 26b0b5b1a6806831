/*
 * Implements cRecordingD3DDevice. Each call appends a short text line to m_calls and returns 0,
 * except for a refused texture. Render states 0 to 63 are also stored so RenderState can read them
 * back, and each draw keeps a copy of its vertices.
 */
#include "tests/drivers/ddraw/RecordingD3DDevice.h"

#include <cstdint>

namespace {

// A state without a name prints as its number, for example RenderState99.
std::string RenderStateName(int state)
{
    switch (state) {
    case kD3DTexturePerspective: return "TexturePerspective";
    case kD3DZEnable: return "ZEnable";
    case kD3DShadeMode: return "ShadeMode";
    case kD3DZWriteEnable: return "ZWriteEnable";
    case kD3DSrcBlend: return "SrcBlend";
    case kD3DDestBlend: return "DestBlend";
    case kD3DTextureMapBlend: return "TextureMapBlend";
    case kD3DCullMode: return "CullMode";
    case kD3DAlphaBlendEnable: return "AlphaBlendEnable";
    case kD3DColorKeyEnable: return "ColorKeyEnable";
    default: return "RenderState" + std::to_string(state);
    }
}

std::string StageStateName(int state)
{
    switch (state) {
    case kD3DStageColorOp: return "ColorOp";
    case kD3DStageMagFilter: return "MagFilter";
    case kD3DStageMinFilter: return "MinFilter";
    default: return "StageState" + std::to_string(state);
    }
}

} // namespace

int cRecordingD3DDevice::SetRenderState(int state, u32 value)
{
    m_calls.push_back(RenderStateName(state) + "=" + std::to_string(value));
    // The call is recorded for any state, but only states 0 to 63 fit the 64 stored entries that
    // RenderState reads.
    if (state >= 0 && state < static_cast<int>(m_renderStates.size()))
        m_renderStates[state] = static_cast<long>(value);
    return 0;
}

int cRecordingD3DDevice::SetStageState(int state, u32 value)
{
    m_calls.push_back(StageStateName(state) + "=" + std::to_string(value));
    return 0;
}

int cRecordingD3DDevice::SetTexture(void* texture)
{
    m_calls.push_back(texture ? "SetTexture " + std::to_string(reinterpret_cast<std::uintptr_t>(texture))
                              : "SetTexture null");
    // A refused texture is still recorded, but m_bound keeps the texture that was bound before.
    if (texture == m_refusedTexture)
        return m_refusal;
    m_bound = texture;
    return 0;
}

int cRecordingD3DDevice::BeginScene()
{
    m_calls.push_back("BeginScene");
    return 0;
}

int cRecordingD3DDevice::EndScene()
{
    m_calls.push_back("EndScene");
    return 0;
}

int cRecordingD3DDevice::DrawPrimitive(int primitive, const sD3DTLVertex* vertices, int count)
{
    m_calls.push_back("DrawPrimitive " + std::to_string(primitive) + " x" + std::to_string(count));
    // Replaces the previous draw's vertices; count must not exceed the number of vertices passed
    // in.
    m_lastVertices.assign(vertices, vertices + count);
    return 0;
}

long cRecordingD3DDevice::RenderState(int state) const
{
    // at() throws std::out_of_range outside 0 to 63, and a state never set reads -1.
    return m_renderStates.at(state);
}
