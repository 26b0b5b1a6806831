/*
 * Draws framework polygons, sprites and lines through a GL device and keeps the textures they use.
 * Each texture owns an RGBA buffer and a GL texture name and is uploaded whole after every change.
 * Blend modes and render states are recorded in the base class and mapped onto GL state. The
 * window's 2-D drawing disables that state, so two flags track what GL is set up for, and the
 * first polygon or sprite after 2-D drawing or a line replays the last blend mode.
 */
#include "drivers/opengl/QVOpenGLRasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drivers/opengl/QVGLBlendTable.h"

namespace {

// DrawSprite sends this colour, so texels come out unchanged whether the texture environment
// replaces or modulates.
const sGLColour kOpaqueWhite = {255, 255, 255, 255};

} // namespace

// ---- cQVOpenGLTexture --------------------------------------------------------

cQVOpenGLRasterizer::cQVOpenGLTexture::cQVOpenGLTexture(cQVOpenGLRasterizer& owner, int format)
    : m_owner(owner), m_format(format), m_name(owner.m_gl.GenTexture())
{
}

cQVOpenGLRasterizer::cQVOpenGLTexture::~cQVOpenGLTexture()
{
    m_owner.m_gl.DeleteTexture(m_name);
}

// The key must become alpha before the upload, or keyed texels would reach GL opaque.
void cQVOpenGLRasterizer::cQVOpenGLTexture::Unlock()
{
    m_buffer.Unlock();
    m_owner.UploadTexture(*this);
}

// Switching the key on writes it into the buffer's alpha first; in both cases the buffer is
// uploaded again.
void cQVOpenGLRasterizer::cQVOpenGLTexture::SetColorKey(bool on, u32 colour)
{
    if (on) {
        m_buffer.SetColorKey(colour);
        ApplyColorKeyAlpha(m_buffer);
    }
    m_owner.UploadTexture(*this);
}

// Called by UploadTexture, so the width, height and pitch that GetWidth, GetHeight and GetPitch
// report are those of the last upload.
void cQVOpenGLRasterizer::cQVOpenGLTexture::TakeBufferSize()
{
    m_width = m_buffer.GetWidth();
    m_height = m_buffer.GetHeight();
    m_pitch = m_buffer.GetPitch();
}

// ---- cQVOpenGLRasterizer -----------------------------------------------------

cQVOpenGLRasterizer::cQVOpenGLRasterizer(cIQVGLDevice& gl) : m_gl(gl)
{
}

// Deleting each leftover texture also deletes its GL name through m_gl, which must therefore still
// exist.
cQVOpenGLRasterizer::~cQVOpenGLRasterizer()
{
    for (cQVOpenGLTexture* texture : m_textures)
        delete texture;
}

// Matches by pointer identity, so a texture that this rasterizer did not make yields null.
cQVOpenGLRasterizer::cQVOpenGLTexture* cQVOpenGLRasterizer::FindTexture(cIQVTexture* texture) const
{
    const auto found = std::find(m_textures.begin(), m_textures.end(), texture);
    return found == m_textures.end() ? nullptr : *found;
}

// Already set up for 2-D drawing, there is nothing to change; otherwise all five capabilities are
// turned off again, whatever 3-D drawing left on.
void cQVOpenGLRasterizer::EnterScreenMode()
{
    if (m_screenMode && !m_sceneMode)
        return;
    m_gl.Disable(kGLFog);
    m_gl.Disable(kGLTexture2D);
    m_gl.Disable(kGLAlphaTest);
    m_gl.Disable(kGLBlend);
    m_gl.Disable(kGLDepthTest);
    m_screenMode = true;
    m_sceneMode = false;
}

// Replays the blend mode recorded in the base state; SetBlendMode also restores depth test and
// depth write and marks the state as 3-D.
void cQVOpenGLRasterizer::RestoreSceneState()
{
    if (!m_screenMode && m_sceneMode)
        return;
    const sRasterizerState& state = GetCurrentState();
    SetBlendMode(state.sourceA, state.sourceB, state.alphaSource, state.mode);
}

// With a single colour it is sent once before the first vertex and holds for the whole fan.
// Texture coordinates are sent only while a texture of this rasterizer is current, scaled by the
// size SetTexture stored.
void cQVOpenGLRasterizer::DrawFan(const cQVVertex* v, int count, const sGLColour* single)
{
    m_gl.Begin(kGLTriangleFan);
    if (single)
        m_gl.Color4ub(single->red, single->green, single->blue, single->alpha);
    for (int i = 0; i < count; ++i) {
        if (!single) {
            const sGLColour colour = ToGLColour(v[i].colour);
            m_gl.Color4ub(colour.red, colour.green, colour.blue, colour.alpha);
        }
        if (m_currentTexture) {
            const sGLTexCoord texel = ToGLTexCoord(v[i].u, v[i].v, m_textureWidth, m_textureHeight);
            m_gl.TexCoord2f(texel.s, texel.t);
        }
        const sGLPosition position = ToGLPosition(v[i]);
        m_gl.Vertex4f(position.x, position.y, position.z, position.w);
    }
    m_gl.End();
}

void cQVOpenGLRasterizer::DrawPolygon(const cQVVertex* v, int count)
{
    // Fewer than three vertices draw nothing and leave GL state untouched.
    if (count < 3)
        return;
    RestoreSceneState();
    // Keyed texels have alpha 0; the alpha test drops them.
    if (m_currentTexture && m_currentTexture->IsKeyed())
        m_gl.Enable(kGLAlphaTest);
    DrawFan(v, count, m_constantColourFlag ? &m_constantColour : nullptr);
    // Turned off in every case, so the alpha test never carries over into the next drawing.
    m_gl.Disable(kGLAlphaTest);
}

void cQVOpenGLRasterizer::DrawQuad(const cQVVertex* v)
{
    // The second call starts at v + 1, so it uses vertices 1, 2 and 3.
    DrawPolygon(v, 3);
    DrawPolygon(v + 1, 3);
}

// v[0] is the top-left corner with the texel origin, and v[1] is the bottom-right corner. The
// texel span equals the pixel span truncated and made positive: left 10.7 and right 42.2 give
// 31.5, so du is 31.
void cQVOpenGLRasterizer::DrawSprite(const cQVVertex* v)
{
    const float left = v[0].x, top = v[0].y, right = v[1].x, bottom = v[1].y;
    const float u = v[0].u, texelV = v[0].v;
    const float du = std::fabs(std::trunc(right - left));
    const float dv = std::fabs(std::trunc(bottom - top));
    // At the depth of the tiled surfaces' quads.
    const cQVVertex corners[4] = {cQVVertex(left, top, 0.0f, 1.0f, u, texelV),
                                  cQVVertex(right, top, 0.0f, 1.0f, u + du, texelV),
                                  cQVVertex(right, bottom, 0.0f, 1.0f, u + du, texelV + dv),
                                  cQVVertex(left, bottom, 0.0f, 1.0f, u, texelV + dv)};
    RestoreSceneState();
    // Keyed texels have alpha 0 and fail the window's alpha function, while unkeyed texels have
    // alpha 255 and pass.
    m_gl.Enable(kGLAlphaTest);
    DrawFan(corners, 4, &kOpaqueWhite);
    m_gl.Disable(kGLAlphaTest);
}

// Sets its own state directly: no texturing, no blending, and the depth test on. Only the first
// vertex's colour is used.
void cQVOpenGLRasterizer::DrawLine(const cQVVertex* v)
{
    m_gl.Disable(kGLTexture2D);
    m_gl.Disable(kGLBlend);
    m_gl.Enable(kGLDepthTest);
    // Neither 2-D nor 3-D drawing finds its state as it left it.
    m_screenMode = false;
    // Clearing both flags makes the next 2-D operation and the next polygon each set up their
    // state again.
    m_sceneMode = false;
    const sGLColour colour = ToGLColour(v[0].colour);
    m_gl.Begin(kGLLines);
    m_gl.Color4ub(colour.red, colour.green, colour.blue, colour.alpha);
    for (int i = 0; i < 2; ++i) {
        // Through the pixel centres, so that the same pixels light as in the
        // other drivers.
        const sGLPosition position = ToGLPosition(v[i], 0.5f);
        m_gl.Vertex4f(position.x, position.y, position.z, position.w);
    }
    m_gl.End();
}

// Sets the filters of the texture bound now, so callers bind the current texture first.
void cQVOpenGLRasterizer::ApplyFilters()
{
    const int filter = GetRenderState(kRenderBilinear) ? kGLLinear : kGLNearest;
    m_gl.TexParameter(kGLMagFilter, filter);
    m_gl.TexParameter(kGLMinFilter, filter);
}

// The base class records the texture even when it is not one of ours; then texturing is only
// switched off.
void cQVOpenGLRasterizer::SetTexture(cIQVTexture* texture)
{
    cQVRasterizer::SetTexture(texture);
    m_currentTexture = FindTexture(texture);
    // A state set after 2-D drawing: the next 2-D operation sets its own again.
    m_screenMode = false;
    if (!m_currentTexture) {
        m_gl.Disable(kGLTexture2D);
        return;
    }
    m_gl.BindTexture(m_currentTexture->GetName());
    // Stored as floats for ToGLTexCoord, which divides texel coordinates by them.
    m_textureWidth = static_cast<float>(m_currentTexture->GetWidth());
    m_textureHeight = static_cast<float>(m_currentTexture->GetHeight());
    m_gl.Enable(kGLTexture2D);
    ApplyFilters();
}

void cQVOpenGLRasterizer::SetRenderState(int state, bool on)
{
    cQVRasterizer::SetRenderState(state, on);
    switch (state) {
    case kRenderDepthTest:
        // Nearer points have larger depth values in the pixel projection.
        m_gl.DepthFunc(kGLGreater);
        if (on)
            m_gl.Enable(kGLDepthTest);
        else
            m_gl.Disable(kGLDepthTest);
        // The depth test may now be on, so the next 2-D operation must turn it off again.
        m_screenMode = false;
        break;
    case kRenderDepthWrite:
        m_gl.DepthMask(on);
        break;
    case kRenderBilinear:
        if (m_currentTexture)
            ApplyFilters();
        break;
    }
}

bool cQVOpenGLRasterizer::SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode)
{
    // The base class records the mode first, so RestoreSceneState can replay it later through
    // GetCurrentState.
    cQVRasterizer::SetBlendMode(sourceA, sourceB, alphaSource, mode);
    // 2-D drawing turned the depth test off.
    SetRenderState(kRenderDepthWrite, GetRenderState(kRenderDepthWrite));
    SetRenderState(kRenderDepthTest, GetRenderState(kRenderDepthTest));
    const sGLBlendDecision decision = DecideGLBlendMode(sourceA, sourceB, alphaSource, mode);
    switch (decision.texture) {
    case kGLTextureKept:
        // The texturing state is left as SetTexture or an earlier mode set it.
        break;
    case kGLTextureOff:
        m_gl.Disable(kGLTexture2D);
        break;
    case kGLTextureReplace:
    case kGLTextureModulate:
        m_gl.Enable(kGLTexture2D);
        m_gl.TexEnvMode(decision.texture == kGLTextureReplace ? kGLReplace : kGLModulate);
        break;
    }
    // While this is set, polygons use the colour from SetColor instead of their vertices' colours.
    m_constantColourFlag = decision.constantColour;
    if (decision.blend)
        m_gl.Enable(kGLBlend);
    else
        m_gl.Disable(kGLBlend);
    m_screenMode = false;
    m_sceneMode = true;
    return true;
}

void cQVOpenGLRasterizer::SetColor(u32 colour)
{
    cQVRasterizer::SetColor(colour);
    m_constantColour = ToGLColour(colour);
}

cIQVRasterizer::cIQVTexture* cQVOpenGLRasterizer::CreateTexture(int width, int height, int format)
{
    // The texture is listed before its first upload; its buffer starts all zero bytes and unkeyed.
    cQVOpenGLTexture* texture = new cQVOpenGLTexture(*this, format);
    m_textures.push_back(texture);
    texture->GetBuffer().SetDimensions(width, height, false);
    UploadTexture(*texture);
    return texture;
}

cIQVRasterizer::cIQVTexture* cQVOpenGLRasterizer::CreateTextureFromFile(const char* bmpName, int format)
{
    // The buffer reads the image itself, so the texels are RGBA whatever
    // surface class "use_blit" chose; an Alpha texture takes their alpha.
    std::unique_ptr<cQVOpenGLTexture> texture(new cQVOpenGLTexture(*this, format));
    texture->GetBuffer().LoadImage(bmpName);
    m_textures.push_back(texture.get());
    UploadTexture(*texture);
    return texture.release();
}

void cQVOpenGLRasterizer::DestroyTexture(cIQVTexture* texture)
{
    cQVOpenGLTexture* ours = FindTexture(texture);
    // A texture that is not ours is ignored.
    if (!ours)
        return;
    m_textures.erase(std::find(m_textures.begin(), m_textures.end(), ours));
    // Neither the current nor a saved state may keep it.
    DropTexture(ours);
    delete ours;
}

// Any change to a texture ends here: the size is taken again, the texture is bound, and the whole
// buffer is sent.
void cQVOpenGLRasterizer::UploadTexture(cQVOpenGLTexture& texture)
{
    texture.TakeBufferSize();
    m_gl.BindTexture(texture.GetName());
    // 2-D drawing leaves its own unpack settings.
    m_gl.PixelStore(kGLUnpackRowLength, texture.GetWidth());
    m_gl.PixelStore(kGLUnpackSkipRows, 0);
    m_gl.PixelStore(kGLUnpackSkipPixels, 0);
    // Wrapping is set to clamp again on every upload.
    m_gl.TexParameter(kGLWrapS, kGLClamp);
    m_gl.TexParameter(kGLWrapT, kGLClamp);
    const int internalFormat = texture.GetFormat() == kTextureAlpha ? kGLAlpha : kGLRgba;
    m_gl.TexImage2D(internalFormat, texture.GetWidth(), texture.GetHeight(), texture.GetBuffer().GetMemory());
    // A polygon drawn next, or a change of filtering, is for the current texture.
    m_gl.BindTexture(m_currentTexture ? m_currentTexture->GetName() : 0);
}
