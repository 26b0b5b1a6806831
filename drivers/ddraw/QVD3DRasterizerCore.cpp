/*
 * The rasterizer's state is recorded by the cQVRasterizer base first and then pushed to the device
 * through m_device, a cQVD3DStateCache that drops values the device already has. The setters also
 * keep what drawing needs: texture size, the colour in Direct3D order, and the textured,
 * vertex-colour and alpha-blending flags taken from the blend decision. Each draw converts its
 * vertices with VertexStyle, has PrepareDraw restore blending and the texture binding, and then
 * calls DrawPrimitive. UseDevice replays the stored state onto a new device, and ForgetTexture
 * unbinds a texture before it is freed.
 */
#include "drivers/ddraw/QVD3DRasterizerCore.h"

#include "drivers/ddraw/QVD3DBlendTable.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "platform/QVParamException.h"

namespace {

// Turns a bool into the device's true or false value for the on/off render states.
u32 Flag(bool on)
{
    return on ? kD3DTrue : kD3DFalse;
}

} // namespace

cQVD3DRasterizerCore::cQVD3DRasterizerCore() : m_polygon()
{
}

// Null when no texture is set; SetTexture and PrepareDraw branch on that.
cQVD3DRasterizerCore::cQVDeviceTexture* cQVD3DRasterizerCore::CurrentTexture() const
{
    // Only this rasterizer's textures are ever set on it.
    return static_cast<cQVDeviceTexture*>(GetCurrentState().texture);
}

sD3DVertexStyle cQVD3DRasterizerCore::VertexStyle() const
{
    // The textured flag follows whether a texture is current, not the blend mode, and the size is
    // 0 x 0 after SetTexture(nullptr) and 1 x 1 before any SetTexture.
    return {m_vertexColours, m_constantColour, CurrentTexture() != nullptr, m_textureWidth, m_textureHeight,
            kD3DFillShift};
}

void cQVD3DRasterizerCore::BeginScene()
{
    m_device.BeginScene();
}

void cQVD3DRasterizerCore::EndScene()
{
    m_device.EndScene();
}

void cQVD3DRasterizerCore::PrepareDraw(bool mustBind)
{
    // Sent on every draw because DrawLine turns blending off; the cache skips it when the device
    // already matches.
    m_device.SetRenderState(kD3DAlphaBlendEnable, Flag(m_alphaBlending));
    // The device holds a texture only while the blend mode draws one, and
    // gets it here rather than whenever the mode or the texture is set, so a
    // texture that nothing draws with is never bound.
    cQVDeviceTexture* texture = m_textured ? CurrentTexture() : nullptr;
    // The key is sent again because DrawSprite leaves it off after drawing, whatever the texture's
    // own keying.
    if (texture)
        m_device.SetRenderState(kD3DColorKeyEnable, Flag(texture->IsColourKeyed()));
    // When the blend mode draws no texture this binds null, which unbinds whatever a previous draw
    // left.
    const int result = m_device.SetTexture(texture ? texture->GetDeviceTexture() : nullptr);
    // Only DrawTriangle passes true; polygons and sprites draw even if the bind was refused.
    if (result != 0 && mustBind)
        throw cQVParamException("SetTexture %s", ResultCodeName(result));
}

void cQVD3DRasterizerCore::DrawTriangle(const cQVVertex* v)
{
    sD3DTLVertex corners[3];
    ToD3DVertices(v, 3, VertexStyle(), corners);
    PrepareDraw(true);
    m_device.DrawPrimitive(kD3DTriangleList, corners, 3);
}

void cQVD3DRasterizerCore::DrawPolygon(const cQVVertex* v, int count)
{
    // The buffer holds any polygon the clipper makes; a larger count is refused.
    if (count < 3 || count > kPolygonVertices)
        return;
    // Written into the member buffer, reused on every call, rather than into a local array; a fan
    // of count vertices draws count - 2 triangles, so 5 vertices give 3.
    ToD3DVertices(v, count, VertexStyle(), m_polygon);
    PrepareDraw(false);
    m_device.DrawPrimitive(kD3DTriangleFan, m_polygon, count);
}

void cQVD3DRasterizerCore::DrawQuad(const cQVVertex* v)
{
    // The quad's vertices are in strip order: v[0], v[1], v[2] and then v[1], v[2], v[3], two
    // triangles sharing the edge v[1]-v[2].
    DrawTriangle(v);
    DrawTriangle(v + 1);
}

void cQVD3DRasterizerCore::DrawSprite(const cQVVertex* v)
{
    sD3DTLVertex corners[4];
    MakeD3DSpriteFan(v, VertexStyle(), corners);
    PrepareDraw(false);
    // Keying is forced on for the sprite whatever the texture says, then switched off, so the next
    // textured draw has PrepareDraw set it from the texture again.
    m_device.SetRenderState(kD3DColorKeyEnable, kD3DTrue);
    m_device.DrawPrimitive(kD3DTriangleFan, corners, 4);
    m_device.SetRenderState(kD3DColorKeyEnable, kD3DFalse);
}

void cQVD3DRasterizerCore::DrawLine(const cQVVertex* v)
{
    // Vertex colours on, untextured, zero texture size and zero fill shift.
    const sD3DVertexStyle ownColours = {true, 0, false, 0.0f, 0.0f, 0.0f};
    sD3DTLVertex ends[2];
    ToD3DVertices(v, 2, ownColours, ends);
    // A line is neither textured nor blended; the next draw sets both back as
    // the blend mode has them.
    m_device.EndScene();
    m_device.SetTexture(nullptr);
    m_device.SetRenderState(kD3DAlphaBlendEnable, kD3DFalse);
    m_device.BeginScene();
    m_device.DrawPrimitive(kD3DLineList, ends, 2);
}

void cQVD3DRasterizerCore::SetTexture(cIQVTexture* texture)
{
    // The base records the texture first, so CurrentTexture below already reads the new one.
    cQVRasterizer::SetTexture(texture);
    cQVDeviceTexture* current = CurrentTexture();
    if (!current) {
        m_textureWidth = 0.0f;
        m_textureHeight = 0.0f;
        return;
    }
    m_textureWidth = static_cast<float>(current->GetWidth());
    m_textureHeight = static_cast<float>(current->GetHeight());
    // Keying is taken from the texture here as well as in PrepareDraw.
    m_device.SetRenderState(kD3DColorKeyEnable, Flag(current->IsColourKeyed()));
}

void cQVD3DRasterizerCore::SetRenderState(int state, bool on)
{
    cQVRasterizer::SetRenderState(state, on);
    // Any other state is only stored by the base and never reaches the device.
    switch (state) {
    case kRenderDepthTest:
        m_device.SetRenderState(kD3DZEnable, Flag(on));
        break;
    case kRenderDepthWrite:
        m_device.SetRenderState(kD3DZWriteEnable, Flag(on));
        break;
    case kRenderBilinear:
        // Bilinear filtering switches magnification and minification together.
        m_device.SetStageState(kD3DStageMagFilter, on ? kD3DFilterLinear : kD3DFilterPoint);
        m_device.SetStageState(kD3DStageMinFilter, on ? kD3DFilterLinear : kD3DFilterPoint);
        break;
    }
}

bool cQVD3DRasterizerCore::SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode)
{
    cQVRasterizer::SetBlendMode(sourceA, sourceB, alphaSource, mode);
    const sD3DBlendDecision decision = DecideBlendMode(sourceA, sourceB, alphaSource, mode);
    ApplyBlendDecision(decision, m_device);
    // With kAlphaBlendKept the previous alpha-blending flag stays as it was.
    if (decision.alphaBlend != kAlphaBlendKept)
        m_alphaBlending = decision.alphaBlend == kAlphaBlendOn;
    m_textured = decision.textured;
    m_vertexColours = decision.vertexColours;
    // A mode that draws no texture also clears the current texture, so UseDevice has to set the
    // texture again after the blend mode.
    if (!m_textured)
        SetTexture(nullptr);
    // The device states are applied even when the mode is reported unsupported.
    return decision.supported;
}

void cQVD3DRasterizerCore::SetColor(u32 colour)
{
    cQVRasterizer::SetColor(colour);
    // Converted once here so that each draw's VertexStyle uses the ready Direct3D value.
    m_constantColour = ToD3DColor(colour);
}

void cQVD3DRasterizerCore::UseDevice(cIQVD3DDevice* device)
{
    // SetDevice makes the cache forget what it knew, so every state set below reaches the new
    // device; with null the states stay only in the base.
    m_device.SetDevice(device);
    if (!device)
        return;
    // Texture blending is set once per device, and nothing else in this file sets it.
    m_device.SetRenderState(kD3DTextureMapBlend, kD3DTextureBlendModulateAlpha);
    // As PopState does: the blend mode may drop the texture, which comes back last.
    const sRasterizerState stored = GetCurrentState();
    for (int state = 0; state < kRenderStateCount; ++state)
        SetRenderState(state, stored.renderStates[state] != 0);
    SetBlendMode(stored.sourceA, stored.sourceB, stored.alphaSource, stored.mode);
    SetColor(stored.colour);
    SetTexture(stored.texture);
}

void cQVD3DRasterizerCore::ForgetTexture(cQVDeviceTexture* texture)
{
    // The device is unbound only when the cache knows it holds this texture.
    if (m_device.IsBound(texture->GetDeviceTexture()))
        m_device.SetTexture(nullptr);
    DropTexture(texture);
}
