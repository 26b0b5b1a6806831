#pragma once
// A Glide texture: one level of RGB565 or 8-bit alpha texels kept in system
// memory, placed in texture memory only while it is drawn (see
// QVGlideTextureMemory.h).
#include <vector>

#include "drivers/glide2x/glide2x.h"
#include "platform/core/QVRasterizer.h"

// LOD, aspect ratio and coordinate scales of a width x height texture.
struct sGlideTextureLayout
{
    GrLOD_t lod;
    GrAspectRatio_t aspect;
    float sScale, tScale; // 256 for the longer side
};

// Throws "Unsupported GLIDE texture LOD" for a longer side that is not a
// power of two up to 256, "Unsupported GLIDE texture aspect ratio" for a
// ratio other than 1, 2, 4 or 8 (exactly: a shorter side that is not the
// longer one divided by a power of two would make the download read past the
// texels).
sGlideTextureLayout ChooseGlideTextureLayout(int width, int height);

class cQVGlideTexture final : public cQVRasterizer::cQVTexture
{
public:
    // Throws as ChooseGlideTextureLayout, and "Unsupported GLIDE texture
    // format" for a format other than colour (0) or alpha (2).
    cQVGlideTexture(int width, int height, int format);
    ~cQVGlideTexture() override;

    // The texels will change: a resident texture gives its memory back.
    void* Lock() override;
    void Unlock() override {}
    // Takes effect at the next SetTexture.
    void SetColorKey(bool on, u32 colour) override;
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    int GetPitch() override { return 2 * m_width; }
    int GetFormat() override { return m_format; }

    GrTexInfo& GetInfo() { return m_info; }
    float GetSScale() const { return m_sScale; }
    float GetTScale() const { return m_tScale; }
    bool IsKeyed() const { return m_keyed; }
    u32 GetKey() const { return m_key; }

    // Texture-memory placement, kept by the manager.
    u32 address = 0;
    u32 size = 0;
    bool resident = false;
    int lastFrameUsed = 0;

private:
    int m_width;
    int m_height;
    int m_format;
    GrTexInfo m_info;
    float m_sScale;
    float m_tScale;
    bool m_keyed = false;
    u32 m_key = 0;
    std::vector<unsigned char> m_texels;
};
