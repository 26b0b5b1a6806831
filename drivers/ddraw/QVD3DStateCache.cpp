/*
 * Sits in front of a cIQVD3DDevice and keeps the last value known for each of 64 render states and
 * 64 stage states, plus the texture it knows is bound. Each set compares against that table,
 * passes a change on, and records it as known only when the device accepts it. SetDevice and the
 * constructor clear all of it, and while there is no device every call returns 0 and counts
 * nothing.
 */
#include "drivers/ddraw/QVD3DStateCache.h"

cQVD3DStateCache::cQVD3DStateCache() : m_counts()
{
    Forget();
}

void cQVD3DStateCache::SetDevice(cIQVD3DDevice* device)
{
    m_device = device;
    Forget();
}

void cQVD3DStateCache::Forget()
{
    for (int i = 0; i < kKnownStates; ++i) {
        m_renderStates[i] = sKnown();
        m_stageStates[i] = sKnown();
    }
    m_textureKnown = false;
    m_texture = nullptr;
}

void cQVD3DStateCache::ResetCounts()
{
    m_counts = sCounts();
}

int cQVD3DStateCache::SetKnown(sKnown* table, int state, u32 value, int (cIQVD3DDevice::*set)(int, u32))
{
    if (!m_device)
        return 0;
    // States outside 0 to 63 are never cached and always reach the device.
    const bool cached = state >= 0 && state < kKnownStates;
    // Setting state 5 to 1 twice sends it once: stateCalls becomes 1 and skipped becomes 1.
    if (cached && table[state].known && table[state].value == value) {
        ++m_counts.skipped;
        return 0;
    }
    ++m_counts.stateCalls;
    const int result = (m_device->*set)(state, value);
    // A refused state leaves the device's value unknown.
    if (cached)
        table[state] = {result == 0, value};
    return result;
}

int cQVD3DStateCache::SetRenderState(int state, u32 value)
{
    return SetKnown(m_renderStates, state, value, &cIQVD3DDevice::SetRenderState);
}

int cQVD3DStateCache::SetStageState(int state, u32 value)
{
    return SetKnown(m_stageStates, state, value, &cIQVD3DDevice::SetStageState);
}

int cQVD3DStateCache::SetTexture(void* texture)
{
    if (!m_device)
        return 0;
    // A refused bind leaves the texture unknown, so the same texture is tried again next time.
    if (IsBound(texture)) {
        ++m_counts.skipped;
        return 0;
    }
    // Binding null counts as a bind, like any other change.
    ++m_counts.textureBinds;
    const int result = m_device->SetTexture(texture);
    m_textureKnown = result == 0;
    m_texture = texture;
    return result;
}

int cQVD3DStateCache::BeginScene()
{
    if (!m_device)
        return 0;
    ++m_counts.scenes;
    return m_device->BeginScene();
}

int cQVD3DStateCache::EndScene()
{
    // EndScene is not counted.
    return m_device ? m_device->EndScene() : 0;
}

int cQVD3DStateCache::DrawPrimitive(int primitive, const sD3DTLVertex* vertices, int count)
{
    if (!m_device)
        return 0;
    ++m_counts.primitives;
    return m_device->DrawPrimitive(primitive, vertices, count);
}
