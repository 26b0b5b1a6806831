// The shared surface code over glowplex's bottom-up pixels: the BMP reader
// writing into a buffer with a negative pitch, and the tiled surface copying
// into textures with one; and the buffer's virtual-table layout.
#include "Image.h"
#include "BmpWriter.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVGraphicSurface3d.h"
#include "tests/drivers/opengl/GLFixture.h"
#include "tests/support/MemoryFactory.h"
#include "tests/support/VirtualSlot.h"

namespace {

// Gives each pixel of the 5 x 3 test picture its own colour with every channel under 256; for
// example (0, 2) gives 3, 65, 27 and (4, 2) gives 83, 65, 67.
sColour PictureColour(int x, int y)
{
    return sColour{x * 20 + 3, y * 30 + 5, (x + y) * 10 + 7};
}

// Puts a 24-bit BMP of that picture into a memory factory under the path the tests load, and
// installs that factory as the driver's global one for as long as the test runs.
class GLSurfaces : public GLFixture
{
protected:
    GLSurfaces()
    {
        cImage image(5, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                image.Set(x, y, PictureColour(x, y));
        m_factory.m_files.files["bmp\\picture.bmp"] = EncodeBmp24(image);
        gDriverFactory = &m_factory;
    }
    // Clears the global so no later test reaches this factory after it is destroyed.
    ~GLSurfaces() override { gDriverFactory = nullptr; }

    cMemoryFactory m_factory;
};

// The buffer's table is the surface's with one entry more.
TEST(GLBufferSlots, TheBuffersOwnEntryFollowsTheSurfaces)
{
    // Each check ties a method to its index in the virtual table, so reordering the class's
    // virtual declarations breaks these.
    EXPECT_SLOT(1, cQVOpenGLBuffer::SetDimensions);
    EXPECT_SLOT(5, cQVOpenGLBuffer::GetSize);
    EXPECT_SLOT(6, cQVOpenGLBuffer::Lock);
    EXPECT_SLOT(7, cQVOpenGLBuffer::Unlock);
    EXPECT_SLOT(14, cQVOpenGLBuffer::Draw);
    EXPECT_SLOT(15, cQVOpenGLBuffer::Reserved2);
}

TEST_F(GLSurfaces, TheBmpReaderWritesTheImageTopDownIntoBottomUpRows)
{
    cQVOpenGLBuffer buffer;
    buffer.LoadImage("bmp\\picture.bmp");
    ASSERT_EQ(5, buffer.GetWidth());
    const unsigned char* memory = buffer.GetMemory();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // The picture's row y sits at memory row 2 - y, and each row holds 5 pixels of 4
            // bytes, so the top row (y = 0) starts at byte 40.
            const unsigned char* pixel = memory + ((2 - y) * 5 + x) * 4;
            const sColour c = PictureColour(x, y);
            EXPECT_EQ(c.r, pixel[0]);
            EXPECT_EQ(c.g, pixel[1]);
            EXPECT_EQ(c.b, pixel[2]);
            // BMP pixels carry no alpha, so every loaded pixel must come out opaque.
            EXPECT_EQ(255, pixel[3]);
        }
}

TEST_F(GLSurfaces, TexturesFromFilesUploadTheImageAndAlphaTexturesItsAlpha)
{
    auto* colour = static_cast<cQVOpenGLRasterizer::cQVOpenGLTexture*>(
        Rasterizer().CreateTextureFromFile("bmp\\picture.bmp", kTextureColour));
    auto* alpha = static_cast<cQVOpenGLRasterizer::cQVOpenGLTexture*>(
        Rasterizer().CreateTextureFromFile("bmp\\picture.bmp", kTextureAlpha));
    EXPECT_EQ(5, colour->GetWidth());
    // 5 pixels of 4 bytes each, negative because the texture's rows are stored bottom-up.
    EXPECT_EQ(-20, colour->GetPitch());
    const cRecordingGLDevice::sImage& image = m_gl.m_images.at(colour->GetName());
    EXPECT_EQ(kGLRgba, image.internalFormat);
    // The first uploaded byte is the red of the picture's bottom row, y = 2.
    EXPECT_EQ(PictureColour(0, 2).r, image.rgba[0]);
    EXPECT_EQ(kGLAlpha, m_gl.m_images.at(alpha->GetName()).internalFormat);
    Rasterizer().DestroyTexture(colour);
    Rasterizer().DestroyTexture(alpha);
    // A missing file throws; with both textures destroyed, the device must report no live texture
    // names afterwards.
    EXPECT_THROW(Rasterizer().CreateTextureFromFile("bmp\\missing.bmp", kTextureColour), cQVParamException);
    EXPECT_EQ(0u, m_gl.m_liveTextures.size());
}

TEST_F(GLSurfaces, TiledSurfacesCopyTheirPixelsIntoBottomUpTextures)
{
    cQVGraphicSurface3d surface;
    // Width 32 and height 20 both fit in one 32 x 32 tile.
    surface.SetDimensions(32, 20, false); // one 32 x 32 tile
    unsigned char* pixels = static_cast<unsigned char*>(surface.Lock());
    for (int i = 0; i < surface.GetSize(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7 + i / 128);
    surface.Unlock();
    // Unlock uploaded the surface exactly once.
    ASSERT_EQ(1u, m_gl.m_images.size());
    const cRecordingGLDevice::sImage& tile = m_gl.m_images.begin()->second;
    ASSERT_EQ(32, tile.width);
    ASSERT_EQ(32, tile.height);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32 * 4; ++x)
            ASSERT_EQ(pixels[y * 128 + x], tile.rgba[(31 - y) * 128 + x]) << x << "," << y;
}

TEST_F(GLSurfaces, TiledSurfacesDrawThroughTheRasterizerAndBlitsThroughTheWindow)
{
    cQVGraphicSurface3d tiled;
    tiled.SetColorKey(0);
    tiled.LoadImage("bmp\\picture.bmp");
    // Drops the calls made while loading, so the counts below cover only the draw.
    m_gl.m_calls.clear();
    m_window.DrawSurface(10, 10, &tiled, true);
    // The tiled surface goes out as one textured fan rather than a pixel blit, and the draw turns
    // on the alpha test and blending once each.
    EXPECT_EQ(0, m_gl.CountCalls("DrawPixels"));
    EXPECT_EQ(1, m_gl.CountCalls("Begin TRIANGLE_FAN"));
    EXPECT_EQ(1, m_gl.CountCalls("Enable ALPHA_TEST"));
    EXPECT_EQ(1, m_gl.CountCalls("Enable BLEND"));
}

} // namespace
