#pragma once
// The rasterizer of fxplex on Glide's texture unit 0: vertex arrays become
// Glide vertices, the framework's colour sources and blend modes become
// Glide colour combines, render states stay in Glide, and textures are
// placed in texture memory when they are drawn.
#include <vector>

#include "drivers/glide/QVGlideTextureMemory.h"
#include "drivers/glide2x/glide2x.h"
#include "platform/core/QVRasterizer.h"

// A blend mode as Glide does it; supported false when the table has no
// entry for the combination.
struct sGlideBlend
{
    bool supported;
    int colorCombine; // valid when supported
    bool alphaBlending;
    bool setsAlphaSource; // mode 5: the alpha source and blending change whatever the sources
    int alphaSource;
};

sGlideBlend ChooseGlideBlend(int sourceA, int sourceB, int alphaSource, int mode);

// Ends as floats, clipped to the display [0, W] x [0, H] along the line;
// false when no part of the line lies on the display.
bool ClipLine(float& x1, float& y1, float& x2, float& y2, float width, float height);

class cQVGlideRasterizer final : public cQVRasterizer
{
public:
    class GlideTexture;

    // The largest polygon DrawPolygon takes.
    static const int kMaxPolygon = 1000;

    cQVGlideRasterizer();

    void BeginScene() override {}
    void EndScene() override;
    void DrawTriangle(const cQVVertex* v) override;
    void DrawPolygon(const cQVVertex* v, int count) override;
    void DrawQuad(const cQVVertex* v) override;
    void DrawSprite(const cQVVertex* v) override;
    void DrawLine(const cQVVertex* v) override;
    void SetPixel(int, int, int) override {}
    void SetRenderTarget(cIQVRenderTarget*) override {}
    void Reserved() override {}
    void SetTexture(cIQVTexture* texture) override;
    cIQVTexture* CreateTextureFromFile(const char* bmpName, int format) override;
    cIQVTexture* CreateTexture(int width, int height, int format) override;
    void DestroyTexture(cIQVTexture* texture) override;
    void SetRenderState(int state, bool on) override;
    bool SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode) override;
    void SetColor(u32 colour) override;

    // Glide's state again from what the rasterizer holds, after the window's
    // 2-D drawing changed it.
    void ApplyRasterState();
    GlideTexture* GetGlideTexture() const { return m_texture; }

private:
    // Places the current texture when it is not resident and makes it the
    // source.
    void PrepareTexture();
    GrVertex Convert(const cQVVertex& v) const;

    int m_colorCombine = GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB;
    int m_alphaSource = GR_ALPHASOURCE_CC_ALPHA;
    bool m_alphaBlending = false;
    GlideTexture* m_texture = nullptr;
    u32 m_constant = 0;
};

// A Glide texture: one level of RGB565 or 8-bit alpha texels kept in system
// memory, placed in texture memory only while it is drawn (see
// QVGlideTextureMemory.h).
class cQVGlideRasterizer::GlideTexture final : public cQVRasterizer::cQVTexture, public sTexturePlacement
{
public:
    // Throws as ChooseGlideTextureLayout, and "Unsupported GLIDE texture
    // format" for a format other than colour (0) or alpha (2).
    GlideTexture(int width, int height, int format);
    ~GlideTexture() override;

    // The texels will change: a resident texture gives its memory back.
    void* Lock() override;
    void Unlock() override {}
    // Takes effect at the next SetTexture.
    void SetColorKey(bool on, u32 colour) override;
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    int GetPitch() override { return 2 * m_width; }
    int GetFormat() override { return m_format; }

    float GetSScale() const { return m_sScale; }
    float GetTScale() const { return m_tScale; }
    bool IsKeyed() const { return m_keyed; }
    u32 GetKey() const { return m_key; }

private:
    int m_width;
    int m_height;
    int m_format;
    float m_sScale;
    float m_tScale;
    bool m_keyed = false;
    u32 m_key = 0;
    std::vector<unsigned char> m_texels;
};
