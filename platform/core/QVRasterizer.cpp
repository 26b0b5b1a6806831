/*
 * Keeps one driver-wide pointer to the newest rasterizer, plus each rasterizer's state record.
 * Setters write the current record, PushState copies it onto a deque, and PopState restores the
 * newest copy and replays it through the virtual setters so a derived driver can update its
 * device.
 */
#include "platform/core/QVRasterizer.h"

namespace {

// Not owned; the last constructed rasterizer wins until it is destroyed.
cQVRasterizer* sCurrentRasterizer = nullptr;

bool IsRenderState(int state)
{
    return state >= 0 && state < kRenderStateCount;
}

} // namespace

cQVRasterizer* GetCurrentRasterizer()
{
    return sCurrentRasterizer;
}

// Value-initialised: every render state off, colour 0, null texture.
cQVRasterizer::cQVRasterizer() : m_current()
{
    sCurrentRasterizer = this;
}

cQVRasterizer::~cQVRasterizer()
{
    // A surface made later must not reach a rasterizer that is gone.
    if (sCurrentRasterizer == this)
        sCurrentRasterizer = nullptr;
}

void cQVRasterizer::SetTexture(cIQVTexture* texture)
{
    m_current.texture = texture;
}

void cQVRasterizer::SetRenderState(int state, bool on)
{
    // An index of -1 or kRenderStateCount is ignored.
    if (IsRenderState(state))
        m_current.renderStates[state] = on ? 1 : 0;
}

bool cQVRasterizer::GetRenderState(int state)
{
    return IsRenderState(state) && m_current.renderStates[state] != 0;
}

bool cQVRasterizer::SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode)
{
    m_current.sourceA = sourceA;
    m_current.sourceB = sourceB;
    m_current.alphaSource = alphaSource;
    m_current.mode = mode;
    return true;
}

void cQVRasterizer::SetColor(u32 colour)
{
    m_current.colour = colour;
}

// Saved records are cleared directly; only the current texture goes through the virtual
// SetTexture.
void cQVRasterizer::DropTexture(cIQVTexture* texture)
{
    if (m_current.texture == texture)
        SetTexture(nullptr);
    for (sRasterizerState& saved : m_saved) {
        if (saved.texture == texture)
            saved.texture = nullptr;
    }
}

void cQVRasterizer::PushState()
{
    m_saved.push_back(m_current);
}

void cQVRasterizer::PopState()
{
    if (m_saved.empty())
        return;
    // Copied out before pop_back, since a reference to back() would dangle.
    const sRasterizerState saved = m_saved.back();
    m_saved.pop_back();
    // The record is set first; the setters then write the same values again so an overriding
    // driver can apply them.
    m_current = saved;
    for (int state = 0; state < kRenderStateCount; ++state)
        SetRenderState(state, saved.renderStates[state] != 0);
    SetBlendMode(saved.sourceA, saved.sourceB, saved.alphaSource, saved.mode);
    SetColor(saved.colour);
    SetTexture(saved.texture);
}
