#pragma once
// The software rasterizer for 8-, 16- and 32-bit pixels: affine-textured
// triangles with optional back-face culling, polygons as fans, quads, 1:1
// sprites with colour 0 transparent, lines and single pixels, written
// straight into the render target's locked back buffer. No depth, colour,
// lighting, blending or filtering; the other render states and the blend
// arguments are stored only.
//
// The render target is locked for the whole of every scene, textured or
// not, so lines, sprites and pixels always write through a live lock; a
// blend mode that takes no colour from the texture draws no textured fill.
#include <algorithm>
#include <vector>

#include "drivers/ddraw/IQVPitchedRenderTarget.h"
#include "drivers/ddraw/QVPixelTraits.h"
#include "drivers/ddraw/QVScanConverter.h"
#include "platform/IQVRenderTarget.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVMemorySurface.h"
#include "platform/core/QVRasterizer.h"

template <class tPixel>
class cQVSoftwareRasterizerT final : public cQVRasterizer
{
public:
    // A block of texels in the display's pixel format with one pointer per
    // row.
    class SoftwareTexture final : public cQVRasterizer::cQVTexture
    {
    public:
        SoftwareTexture(int width, int height, int format);
        void* Lock() override { return m_texels.empty() ? nullptr : m_texels.data(); }
        void Unlock() override {}
        // Colour 0 is always transparent in sprites; in triangles the
        // texels of the key colour are, while the key is on.
        void SetColorKey(bool on, u32 colour) override;
        int GetWidth() override { return m_width; }
        int GetHeight() override { return m_height; }
        int GetPitch() override { return m_width * static_cast<int>(sizeof(tPixel)); }
        int GetFormat() override { return m_format; }

        sQVTexelRowsT<tPixel> GetRows() const;

    private:
        int m_width;
        int m_height;
        int m_format;
        bool m_keyed = false;
        tPixel m_key = 0;
        std::vector<tPixel> m_texels;
        std::vector<tPixel*> m_rows;
    };

    ~cQVSoftwareRasterizerT() override;

    void BeginScene() override;
    void EndScene() override;
    void DrawTriangle(const cQVVertex* v) override { DrawFacing(v, 1); }
    void DrawPolygon(const cQVVertex* v, int count) override;
    void DrawQuad(const cQVVertex* v) override;
    void DrawSprite(const cQVVertex* v) override { m_scan.DrawSprite(v); }
    void DrawLine(const cQVVertex* v) override;
    void SetPixel(int x, int y, int value) override;
    void SetRenderTarget(cIQVRenderTarget* target) override;
    void Reserved() override {}
    void SetTexture(cIQVTexture* texture) override;
    cIQVTexture* CreateTextureFromFile(const char* bmpName, int format) override;
    cIQVTexture* CreateTexture(int width, int height, int format) override;
    void DestroyTexture(cIQVTexture* texture) override;
    bool SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode) override;

    // Whether triangles drawn in that blend mode are filled from the
    // texture; the others are not drawn.
    static bool TakesTexture(int sourceA, int sourceB, int mode);

private:
    // sign 1 culls triangles running counter-clockwise on the screen, -1 the
    // others (the first half of a quad).
    void DrawFacing(const cQVVertex* v, int sign);
    void LockTarget();
    void UnlockTarget();

    cQVScanConverterT<tPixel> m_scan;
    cIQVRenderTarget* m_target = nullptr;
    bool m_targetLocked = false;
    bool m_blendTakesTexture = true;
};

template <class tPixel>
cQVSoftwareRasterizerT<tPixel>::SoftwareTexture::SoftwareTexture(int width, int height, int format)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0), m_format(format),
      m_texels(static_cast<std::size_t>(m_width) * m_height), m_rows(m_height)
{
    for (int row = 0; row < m_height; ++row)
        m_rows[row] = m_texels.data() + static_cast<std::size_t>(row) * m_width;
}

// The key arrives as a packed colour; the texels hold display pixels.
template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::SoftwareTexture::SetColorKey(bool on, u32 colour)
{
    m_keyed = on;
    m_key = sQVPixelTraitsT<tPixel>::LineColour(colour);
}

template <class tPixel>
sQVTexelRowsT<tPixel> cQVSoftwareRasterizerT<tPixel>::SoftwareTexture::GetRows() const
{
    sQVTexelRowsT<tPixel> rows;
    rows.rows = m_rows.data();
    rows.width = m_width;
    rows.height = m_height;
    rows.keyed = m_keyed;
    rows.key = m_key;
    return rows;
}

template <class tPixel>
cQVSoftwareRasterizerT<tPixel>::~cQVSoftwareRasterizerT()
{
    UnlockTarget();
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::LockTarget()
{
    if (m_targetLocked || !m_target)
        return;
    void* pixels = m_target->Lock();
    if (!pixels)
        return;
    m_targetLocked = true;
    const DisplayRecord& display = *GetDriverDisplayRecord();
    sQVPixelBufferT<tPixel> buffer;
    buffer.pixels = static_cast<tPixel*>(pixels);
    cIQVPitchedRenderTarget* pitched = dynamic_cast<cIQVPitchedRenderTarget*>(m_target);
    buffer.pitch = pitched ? pitched->GetLockedPitch() : display.width * static_cast<int>(sizeof(tPixel));
    buffer.width = display.width;
    buffer.height = display.height;
    m_scan.SetTarget(buffer);
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::UnlockTarget()
{
    if (!m_targetLocked)
        return;
    m_scan.ClearTarget();
    m_targetLocked = false;
    m_target->Unlock();
}

// The texture's key may have changed since it was set.
template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::BeginScene()
{
    LockTarget();
    SoftwareTexture* texture = static_cast<SoftwareTexture*>(GetCurrentState().texture);
    if (texture)
        m_scan.SetTexture(texture->GetRows());
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::EndScene()
{
    UnlockTarget();
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::DrawFacing(const cQVVertex* v, int sign)
{
    if (!m_blendTakesTexture)
        return;
    m_scan.DrawTriangle(v, GetRenderState(kRenderCull) ? sign : 0);
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::DrawPolygon(const cQVVertex* v, int count)
{
    for (int k = 1; k + 1 < count; ++k) {
        const cQVVertex fan[3] = {v[0], v[k], v[k + 1]};
        DrawFacing(fan, 1);
    }
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::DrawQuad(const cQVVertex* v)
{
    DrawFacing(v, -1);
    DrawFacing(v + 1, 1);
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::DrawLine(const cQVVertex* v)
{
    m_scan.DrawLine(v, sQVPixelTraitsT<tPixel>::LineColour(v[0].colour));
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::SetPixel(int x, int y, int value)
{
    m_scan.SetPixel(x, y, sQVPixelTraitsT<tPixel>::PixelValue(value));
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::SetRenderTarget(cIQVRenderTarget* target)
{
    UnlockTarget();
    m_target = target;
}

template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::SetTexture(cIQVTexture* texture)
{
    cQVRasterizer::SetTexture(texture);
    SoftwareTexture* software = static_cast<SoftwareTexture*>(texture);
    if (software)
        m_scan.SetTexture(software->GetRows());
    else
        m_scan.ClearTexture();
}

template <class tPixel>
typename cQVSoftwareRasterizerT<tPixel>::cIQVTexture* cQVSoftwareRasterizerT<tPixel>::CreateTexture(int width,
                                                                                                   int height,
                                                                                                   int format)
{
    return new SoftwareTexture(width, height, format);
}

// The image is read into a plain memory surface: a surface from the factory
// could be a tiled one, whose tile textures would outlive it.
template <class tPixel>
typename cQVSoftwareRasterizerT<tPixel>::cIQVTexture*
cQVSoftwareRasterizerT<tPixel>::CreateTextureFromFile(const char* bmpName, int format)
{
    cQVMemorySurface image;
    image.LoadImage(bmpName);
    SoftwareTexture* texture = new SoftwareTexture(image.GetWidth(), image.GetHeight(), format);
    const unsigned char* source = static_cast<const unsigned char*>(image.Lock());
    tPixel* texels = static_cast<tPixel*>(texture->Lock());
    const std::size_t rowBytes = static_cast<std::size_t>(texture->GetPitch());
    for (int row = 0; source && texels && row < texture->GetHeight(); ++row) {
        const unsigned char* from = source + static_cast<std::size_t>(row) * image.GetPitch();
        std::copy(from, from + rowBytes, reinterpret_cast<unsigned char*>(texels) + row * rowBytes);
    }
    image.Unlock();
    return texture;
}

// A texture destroyed while current, or kept by a saved state, stops being
// drawn from.
template <class tPixel>
void cQVSoftwareRasterizerT<tPixel>::DestroyTexture(cIQVTexture* texture)
{
    if (texture)
        DropTexture(texture);
    delete texture;
}

template <class tPixel>
bool cQVSoftwareRasterizerT<tPixel>::SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode)
{
    cQVRasterizer::SetBlendMode(sourceA, sourceB, alphaSource, mode);
    m_blendTakesTexture = TakesTexture(sourceA, sourceB, mode);
    return true;
}

// Source B alone takes its colour from source B; every other mode starts
// from source A.
template <class tPixel>
bool cQVSoftwareRasterizerT<tPixel>::TakesTexture(int sourceA, int sourceB, int mode)
{
    return (mode == kBlendSourceB ? sourceB : sourceA) == kSourceTexture;
}
