#pragma once
// glowplex's rasterizer: the framework's screen-space vertices in OpenGL
// immediate mode through the window's pixel projection, with render states
// and blend modes mapped onto OpenGL state. The window's 2-D drawing changes
// the same state, so the rasterizer knows which kind of drawing OpenGL is set
// up for and sets its 3-D state up again at the first polygon after 2-D
// drawing. Its textures keep their texels in a cQVOpenGLBuffer and are
// uploaded whole.
#include <vector>

#include "drivers/opengl/IQVGLDevice.h"
#include "drivers/opengl/QVGLVertex.h"
#include "drivers/opengl/QVOpenGLBuffer.h"
#include "platform/core/QVRasterizer.h"

class cQVOpenGLRasterizer : public cQVRasterizer
{
public:
    class cQVOpenGLTexture : public cQVTexture
    {
    public:
        cQVOpenGLTexture(cQVOpenGLRasterizer& owner, int format);
        // Deletes the texture object.
        ~cQVOpenGLTexture() override;
        cQVOpenGLTexture(const cQVOpenGLTexture&) = delete;
        cQVOpenGLTexture& operator=(const cQVOpenGLTexture&) = delete;

        // The buffer's top row, with its negative pitch.
        void* Lock() override { return m_buffer.Lock(); }
        // The colour key becomes alpha, then the texels are uploaded.
        void Unlock() override;
        void SetColorKey(bool on, u32 colour) override;
        // Size and pitch as the last upload took them from the buffer.
        int GetWidth() override { return m_width; }
        int GetHeight() override { return m_height; }
        int GetPitch() override { return m_pitch; }
        int GetFormat() override { return m_format; }

        cQVOpenGLBuffer& GetBuffer() { return m_buffer; }
        unsigned GetName() const { return m_name; }
        bool IsKeyed() { return m_buffer.HasColorKey(); }
        void TakeBufferSize();

    private:
        cQVOpenGLRasterizer& m_owner;
        int m_width = 0;
        int m_height = 0;
        int m_pitch = 0;
        int m_format; // eTextureFormat
        cQVOpenGLBuffer m_buffer;
        unsigned m_name;
    };

    explicit cQVOpenGLRasterizer(cIQVGLDevice& gl);
    // Textures must go before their rasterizer; whatever is left goes with it.
    ~cQVOpenGLRasterizer() override;

    void BeginScene() override {}
    void EndScene() override {}
    void DrawTriangle(const cQVVertex* v) override { DrawPolygon(v, 3); }
    void DrawPolygon(const cQVVertex* v, int count) override;
    // Triangles (0, 1, 2) and (1, 2, 3).
    void DrawQuad(const cQVVertex* v) override;
    // Texels copied 1:1 from the current texture, in opaque white, the
    // colour key honoured.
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
    // Every combination is accepted.
    bool SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode) override;
    void SetColor(u32 colour) override;

    // Run first by every 2-D operation of the window: no fog, texturing,
    // alpha test, blending or depth test, until the next 3-D drawing.
    void EnterScreenMode();
    // The whole buffer becomes the texture's image; the current texture
    // stays bound.
    void UploadTexture(cQVOpenGLTexture& texture);

private:
    cQVOpenGLTexture* FindTexture(cIQVTexture* texture) const;
    // The texture, blending and depth state of the last blend mode, after 2-D
    // drawing or a line changed it.
    void RestoreSceneState();
    void ApplyFilters();
    // A fan in the vertices' own colours, or all in one colour.
    void DrawFan(const cQVVertex* v, int count, const sGLColour* single);

    cIQVGLDevice& m_gl;
    float m_textureWidth = 0.0f;
    float m_textureHeight = 0.0f;
    sGLColour m_constantColour = sGLColour();
    bool m_constantColourFlag = false;
    cQVOpenGLTexture* m_currentTexture = nullptr;
    // Which drawing OpenGL's state is set up for: 2-D (set by
    // EnterScreenMode) and 3-D (set by SetBlendMode).
    bool m_screenMode = false;
    bool m_sceneMode = false;
    std::vector<cQVOpenGLTexture*> m_textures;
};
