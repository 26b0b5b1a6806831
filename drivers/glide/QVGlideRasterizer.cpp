/*
 * Turns the framework's draw calls into Glide calls on texture unit 0. Vertices are converted into
 * one shared array, the colour sources and blend mode are mapped to a colour combine by
 * ChooseGlideBlend, and the chosen combine, alpha source, blending flag, constant colour and
 * render states are kept in members. ApplyRasterState pushes them all back into Glide after
 * anything else, such as DrawLine, has changed Glide's state. The current texture is downloaded on
 * first use and stamped with the frame counter that EndScene advances.
 */
#include "drivers/glide/QVGlideRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drivers/glide/QVGlideBuffer.h"
#include "drivers/glide/QVGlideTextureMemory.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVFactoryStream.h"

namespace {

// Set by the first rasterizer made, so texture memory is laid out and the fog table loaded only
// once per process, however many rasterizers follow.
bool gLibraryStateMade = false;
GrFog_t gFogTable[GR_FOG_TABLE_SIZE];
// Converted vertices; no allocation per draw.
GrVertex gVertices[cQVGlideRasterizer::kMaxPolygon];

// -1 marks a source with no Glide combine; ChooseGlideBlend treats any negative combine as
// unsupported.
int SourceCombine(int source)
{
    switch (source) {
    case kSourceTexture: return GR_COLORCOMBINE_DECAL_TEXTURE;
    case kSourceConstant: return GR_COLORCOMBINE_CCRGB;
    case kSourceVertex: return GR_COLORCOMBINE_ITRGB;
    default: return -1;
    }
}

// Any source other than texture or constant, vertex included, takes the iterated (per-vertex)
// alpha.
int AlphaSourceOf(int source)
{
    switch (source) {
    case kSourceTexture: return GR_ALPHASOURCE_TEXTURE_ALPHA;
    case kSourceConstant: return GR_ALPHASOURCE_CC_ALPHA;
    default: return GR_ALPHASOURCE_ITERATED_ALPHA;
    }
}

// The packed colour holds red in the low byte and alpha in the top byte; each channel becomes a
// float from 0 to 255.
void SetColourChannels(GrVertex& g, u32 colour)
{
    g.r = static_cast<float>(colour & 0xFF);
    g.g = static_cast<float>((colour >> 8) & 0xFF);
    g.b = static_cast<float>((colour >> 16) & 0xFF);
    g.a = static_cast<float>(colour >> 24);
}

} // namespace

// A worked case: texture, vertex, modulate gives TEXTURE_TIMES_ITRGB. Alpha blend with a constant
// first source falls through to SourceCombine and gives CCRGB. Add or subtract with any other pair
// stays at -1, which is unsupported.
sGlideBlend ChooseGlideBlend(int a, int b, int alpha, int mode)
{
    sGlideBlend blend = {false, 0, false, false, 0};
    int combine = -1;
    switch (mode) {
    case kBlendSourceA: combine = SourceCombine(a); break;
    case kBlendSourceB: combine = SourceCombine(b); break;
    case kBlendAdd:
        if (a == kSourceTexture && b == kSourceVertex)
            combine = GR_COLORCOMBINE_TEXTURE_ADD_ITRGB;
        break;
    case kBlendSubtract:
        if (a == kSourceTexture && b == kSourceVertex)
            combine = GR_COLORCOMBINE_TEXTURE_SUB_ITRGB;
        break;
    case kBlendModulate:
    case kBlendAlphaBlend:
        if (a == kSourceTexture && b == kSourceConstant)
            combine = GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB;
        else if (a == kSourceTexture && b == kSourceVertex)
            combine = GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB;
        else if (mode == kBlendAlphaBlend && a != kSourceTexture)
            combine = SourceCombine(a);
        break;
    default: break;
    }
    // The alpha source is filled in whatever the mode, but SetBlendMode uses it only when
    // setsAlphaSource is true.
    blend.supported = combine >= 0;
    blend.colorCombine = combine;
    blend.alphaBlending = mode == kBlendAlphaBlend;
    blend.setsAlphaSource = mode == kBlendAlphaBlend;
    blend.alphaSource = AlphaSourceOf(alpha);
    return blend;
}

// Parametric clipping: the ends move along the line to the display's
// edges, and a line with no part on the display is refused. Horizontal and
// vertical lines need no division.
bool ClipLine(float& x1, float& y1, float& x2, float& y2, float width, float height)
{
    // Worked case: (-10, 0) to (10, 0) on a 100-wide display gives dx 20. The left edge gives t =
    // -10 / -20 = 0.5, so enter is 0.5. The right edge gives 5.5, and leave stays 1. The vertical
    // terms have p 0 and q not negative, so they are skipped. The start becomes (0, 0).
    const float dx = x2 - x1, dy = y2 - y1;
    float enter = 0.0f, leave = 1.0f;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {x1, width - x1, y1, height - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f)
                return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    // Written as a negation so that a NaN from the division also refuses the line.
    if (!(enter <= leave))
        return false;
    // The original start is kept because the end is computed first, and x1 and y1 may already be
    // overwritten before both ends are known.
    const float ox = x1, oy = y1;
    if (leave < 1.0f) {
        x2 = ox + dx * leave;
        y2 = oy + dy * leave;
    }
    if (enter > 0.0f) {
        x1 = ox + dx * enter;
        y1 = oy + dy * enter;
    }
    return true;
}

cQVGlideRasterizer::cQVGlideRasterizer()
{
    // The texture-memory range is read from Glide's own minimum and maximum addresses for unit 0.
    if (!gLibraryStateMade) {
        gLibraryStateMade = true;
        LayOutTextureMemory(grTexMinAddress(GR_TMU0), grTexMaxAddress(GR_TMU0));
        guFogGenerateLinear(gFogTable, 12.0f, 14.0f);
        grFogTable(gFogTable);
        grFogColorValue(0x1220);
    }
    // Starts at texture times vertex colour with no blending. Modulate does not set the alpha
    // source, so the member default (constant alpha) stays. SetBlendMode also pushes the whole
    // state into Glide.
    SetBlendMode(kSourceTexture, kSourceVertex, kSourceConstant, kBlendModulate);
}

void cQVGlideRasterizer::EndScene()
{
    // PrepareTexture stamps each drawn texture with this counter, so a texture's lastFrameUsed
    // tells in which scene it was last drawn.
    ++TextureFrameCounter();
}

// Builds a Glide vertex with 1/z and 1/w and texture coordinates already divided by w. Without a
// texture the coordinates are left at zero.
GrVertex cQVGlideRasterizer::Convert(const cQVVertex& v) const
{
    GrVertex g = {};
    g.x = v.x;
    g.y = v.y;
    g.z = v.z;
    SetColourChannels(g, v.colour);
    // A z of 0 gives ooz 0 instead of a division by zero.
    g.ooz = v.z != 0.0f ? 1.0f / v.z : 0.0f;
    g.oow = 1.0f / v.w;
    g.tmuvtx[0].oow = g.oow;
    if (m_texture) {
        // u is in texels; dividing by the width and multiplying by the layout's scale maps it onto
        // Glide's 0 to 256 range on the longer side. For example, on a 128 x 64 texture (S scale
        // 256, T scale 128), u 64 gives 128 and v 32 gives 64, each then multiplied by oow.
        g.tmuvtx[0].sow = v.u * g.oow * m_texture->GetSScale() / static_cast<float>(m_texture->GetWidth());
        g.tmuvtx[0].tow = v.v * g.oow * m_texture->GetTScale() / static_cast<float>(m_texture->GetHeight());
    }
    return g;
}

void cQVGlideRasterizer::PrepareTexture()
{
    // Untextured drawing leaves Glide's texture source as it was.
    if (!m_texture)
        return;
    if (!m_texture->resident)
        DownloadTexture(m_texture);
    grTexSource(GR_TMU0, m_texture->address, GR_MIPMAPLEVELMASK_BOTH, &m_texture->info);
    // The stamp follows the download, so a texture placed in this frame also counts as used in it.
    m_texture->lastFrameUsed = TextureFrameCounter();
}

void cQVGlideRasterizer::DrawTriangle(const cQVVertex* v)
{
    PrepareTexture();
    // The vertices go into the file-wide array, so each draw overwrites the previous draw's
    // converted vertices.
    for (int i = 0; i < 3; ++i)
        gVertices[i] = Convert(v[i]);
    grDrawTriangle(&gVertices[0], &gVertices[1], &gVertices[2]);
}

// Counts beyond the vertex storage, or too small for a triangle, are refused.
void cQVGlideRasterizer::DrawPolygon(const cQVVertex* v, int count)
{
    if (count < 3 || count > kMaxPolygon)
        return;
    PrepareTexture();
    for (int i = 0; i < count; ++i)
        gVertices[i] = Convert(v[i]);
    grDrawPolygonVertexList(count, gVertices);
}

// The two triangles are vertices 0, 1, 2 and 1, 2, 3, so the quad's vertices come in strip order:
// both top corners, then both bottom ones.
void cQVGlideRasterizer::DrawQuad(const cQVVertex* v)
{
    DrawTriangle(v);
    DrawTriangle(v + 1);
}

// Draws the rectangle between the two corner points with texels mapped one to one onto pixels,
// starting at the first vertex's u and v.
void cQVGlideRasterizer::DrawSprite(const cQVVertex* v)
{
    const float xa = v[0].x, ya = v[0].y, ua = v[0].u, va = v[0].v;
    const float xb = v[1].x, yb = v[1].y;
    // Width and height are truncated to whole pixels. For example, xa 10 and xb 42.7 give w = 32,
    // so the texture spans u from ua to ua + 32.
    const float w = static_cast<float>(static_cast<int>(std::fabs(xb - xa)));
    const float h = static_cast<float>(static_cast<int>(std::fabs(yb - ya)));
    const float z = v[0].z;
    const u32 colour = 0x00000100;
    const cQVVertex corners[4] = {cQVVertex(xa, ya, z, 1.0f, ua, va, colour), cQVVertex(xb, ya, z, 1.0f, ua + w, va, colour),
                                  cQVVertex(xa, yb, z, 1.0f, ua, va + h, colour),
                                  cQVVertex(xb, yb, z, 1.0f, ua + w, va + h, colour)};
    // The corners are listed in the strip order that DrawQuad also expects.
    DrawTriangle(corners);
    DrawTriangle(corners + 1);
}

// Draws a flat line in the first vertex's colour, with blending switched off, then restores the
// rasterizer's state.
void cQVGlideRasterizer::DrawLine(const cQVVertex* v)
{
    GrVertex ends[2] = {};
    for (int i = 0; i < 2; ++i) {
        ends[i].x = v[i].x;
        ends[i].y = v[i].y;
        ends[i].z = v[i].z;
        // The vertex colour is not used, because the combine set below takes only the constant
        // colour.
        ends[i].r = ends[i].g = ends[i].b = ends[i].a = 1.0f;
        ends[i].ooz = v[i].z != 0.0f ? 1.0f / v[i].z : 0.0f;
        ends[i].oow = 1.0f / v[i].w;
        ends[i].tmuvtx[0].oow = ends[i].oow;
    }
    // Blending off and constant-colour combine are changed in Glide directly, not in the members,
    // so ApplyRasterState can put everything back afterwards.
    grAlphaBlendFunction(GR_BLEND_ONE, GR_BLEND_ZERO, GR_BLEND_ONE, GR_BLEND_ZERO);
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    grConstantColorValue(v[0].colour);
    const DisplayRecord& display = *GetDriverDisplayRecord();
    // Clipping uses the driver's display size, which ChooseGlideResolution set at start-up.
    if (ClipLine(ends[0].x, ends[0].y, ends[1].x, ends[1].y, static_cast<float>(display.width),
                 static_cast<float>(display.height)))
        grDrawLine(&ends[0], &ends[1]);
    // This also restores the constant colour that grConstantColorValue replaced, from m_constant.
    ApplyRasterState();
}

void cQVGlideRasterizer::SetTexture(cIQVTexture* texture)
{
    // The base records the texture as well; the cast relies on every texture reaching here having
    // come from this rasterizer's Create calls.
    cQVRasterizer::SetTexture(texture);
    m_texture = static_cast<GlideTexture*>(texture);
    if (m_texture && m_texture->IsKeyed()) {
        grChromakeyMode(GR_CHROMAKEY_ENABLE);
        grChromakeyValue(m_texture->GetKey());
    } else {
        grChromakeyMode(GR_CHROMAKEY_DISABLE);
    }
}

cQVGlideRasterizer::cIQVTexture* cQVGlideRasterizer::CreateTexture(int width, int height, int format)
{
    return new GlideTexture(width, height, format);
}

// The image is loaded into a Glide buffer, whose pitch is exactly two bytes per pixel, so its rows
// match the texture's texels with no padding.
cQVGlideRasterizer::cIQVTexture* cQVGlideRasterizer::CreateTextureFromFile(const char* bmpName, int format)
{
    cQVGlideBuffer image;
    image.LoadImage(bmpName);
    GlideTexture* texture = new GlideTexture(image.GetWidth(), image.GetHeight(), format);
    unsigned char* texels = static_cast<unsigned char*>(texture->Lock());
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    // Colour textures copy width × height × 2 bytes, the same size as the texture's texel store.
    if (format == kTextureColour) {
        std::memcpy(texels, image.Lock(), pixels * 2);
        return texture;
    }
    // Alpha textures take the 8-bit image's indices as they lie in the file,
    // bottom row first, after a full palette.
    cQVFactoryStream stream;
    // If the file cannot be opened, the texels keep the zeros the constructor filled them with.
    if (stream.OpenForReading(bmpName)) {
        int got = 0;
        stream.Get().Seek(1078, cIQVDataStream::kFromStart);
        stream.Get().Read(texels, static_cast<int>(pixels), &got);
    }
    return texture;
}

// The current texture is forgotten before it is deleted, so that later draws and ApplyRasterState
// do not touch freed memory.
void cQVGlideRasterizer::DestroyTexture(cIQVTexture* texture)
{
    if (!texture)
        return;
    if (texture == m_texture)
        m_texture = nullptr;
    // DropTexture runs before delete; the destructor then evicts the texture from texture memory
    // as well.
    DropTexture(texture);
    delete texture;
}

void cQVGlideRasterizer::SetRenderState(int state, bool on)
{
    // The base keeps the flag, so GetRenderState can return it when ApplyRasterState replays the
    // states.
    cQVRasterizer::SetRenderState(state, on);
    switch (state) {
    case kRenderFog: grFogMode(on ? GR_FOG_WITH_TABLE : GR_FOG_DISABLE); break;
    case kRenderDepthTest:
        if (on) {
            grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
            grDepthBufferFunction(GR_CMP_LESS);
        } else {
            // Turning the depth test off also stops depth writes, whatever kRenderDepthWrite
            // holds.
            grDepthMask(FXFALSE);
            grDepthBufferFunction(GR_CMP_ALWAYS);
        }
        break;
    case kRenderDepthWrite:
        if (on) {
            grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
            grDepthMask(FXTRUE);
        } else {
            grDepthMask(FXFALSE);
        }
        break;
    case kRenderBilinear: {
        const int filter = on ? GR_TEXTUREFILTER_BILINEAR : GR_TEXTUREFILTER_POINT_SAMPLED;
        grTexFilterMode(GR_TMU0, filter, filter);
        break;
    }
    default: break;
    }
}

// Returns whether the mode could be done; an unsupported mode keeps the previous colour combine.
bool cQVGlideRasterizer::SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode)
{
    cQVRasterizer::SetBlendMode(sourceA, sourceB, alphaSource, mode);
    const sGlideBlend blend = ChooseGlideBlend(sourceA, sourceB, alphaSource, mode);
    if (blend.supported) {
        m_colorCombine = blend.colorCombine;
        m_alphaBlending = blend.alphaBlending;
    }
    // Alpha-blend mode switches blending on and sets the alpha source even when its colour combine
    // is unsupported.
    if (blend.setsAlphaSource) {
        m_alphaBlending = true;
        m_alphaSource = blend.alphaSource;
    }
    ApplyRasterState();
    return blend.supported;
}

void cQVGlideRasterizer::SetColor(u32 colour)
{
    cQVRasterizer::SetColor(colour);
    // Kept so that ApplyRasterState can restore the constant colour after DrawLine overwrites it.
    m_constant = colour;
    grConstantColorValue(colour);
}

// Replays every held setting into Glide: blending, combine, alpha source, constant colour, chroma
// key and the three render states.
void cQVGlideRasterizer::ApplyRasterState()
{
    if (m_alphaBlending)
        grAlphaBlendFunction(GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA, GR_BLEND_ONE, GR_BLEND_ZERO);
    else
        grAlphaBlendFunction(GR_BLEND_ONE, GR_BLEND_ZERO, GR_BLEND_ONE, GR_BLEND_ZERO);
    guColorCombineFunction(m_colorCombine);
    guAlphaSource(m_alphaSource);
    SetColor(m_constant);
    if (m_texture) {
        grChromakeyMode(m_texture->IsKeyed() ? GR_CHROMAKEY_ENABLE : GR_CHROMAKEY_DISABLE);
        if (m_texture->IsKeyed())
            grChromakeyValue(m_texture->GetKey());
    }
    // Depth write is replayed before depth test, because test off clears the depth mask. For
    // example, with write on and test off, the mask is set true and then false; the reverse order
    // would leave depth writes on.
    SetRenderState(kRenderDepthWrite, GetRenderState(kRenderDepthWrite));
    SetRenderState(kRenderDepthTest, GetRenderState(kRenderDepthTest));
    SetRenderState(kRenderBilinear, GetRenderState(kRenderBilinear));
}
