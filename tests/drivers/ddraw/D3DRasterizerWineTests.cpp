// drawplex's Direct3D rasterizer under Wine: the driver is loaded by name and
// draws through its window; the back buffer is read back before Refresh.
// CORVANE_D3D gives the option "d3d" its value; CORVANE_D3D_ALTENTER=1 also
// switches to full screen and back (inside a Wine virtual desktop).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/IQVRasterizer.h"
#include "platform/QVDisplayRecord.h"
#include "platform/QVParamException.h"
#include "platform/win32/QVWindows.h"
#include "tests/drivers/ddraw/NoDebuggerPrinter.h"
#include "tests/support/FakeApplication.h"

namespace {

struct sColour
{
    // Channels on a 0 to 255 scale, as ReadBack widens them.
    int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const sColour& c)
{
    // Lets Near's failure messages print colours.
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A 16-bit back buffer keeps 5 or 6 bits a channel; blending and filtering
// add a little more.
const int kTolerance = 12;

::testing::AssertionResult Near(const sColour& expected, const sColour& actual, int tolerance = kTolerance)
{
    // Each channel is compared on its own: with the default tolerance of 12, 128 expected and 117
    // read still passes.
    if (std::abs(expected.r - actual.r) <= tolerance && std::abs(expected.g - actual.g) <= tolerance &&
        std::abs(expected.b - actual.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", read " << actual;
}

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable reads as an empty string, so callers can test its first character or
    // compare it with strcmp.
    return value ? value : "";
}

// One driver, one window for the whole program: a second window could not
// register its classes.
class cDriver
{
public:
    void Start()
    {
        // CORVANE_DRAWPLEX gives the path of the driver library; with this flag, Windows looks for
        // the library's own dependencies in its directory.
        m_module = LoadLibraryExA(CORVANE_DRAWPLEX, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        // An ASSERT here returns from Start and leaves m_factory and m_window null, which Stop
        // checks.
        ASSERT_NE(nullptr, m_module) << CORVANE_DRAWPLEX;
        auto get = reinterpret_cast<tGetPlatformFactory>(reinterpret_cast<void*>(GetProcAddress(m_module, "GetPlatformFactory")));
        ASSERT_NE(nullptr, get);
        m_factory = get(GetModuleHandleA(nullptr));
        // "d3d" is added only when CORVANE_D3D is set and not empty, so otherwise the device
        // choice is left to the driver.
        m_application.m_options = {{"window", {}}, {"nosound", {}}, {"use_files", {}}};
        if (*Environment("CORVANE_D3D"))
            m_application.m_options["d3d"] = {Environment("CORVANE_D3D")};
        m_factory->SetApplication(&m_application);
        m_factory->Initialize();
        m_window = m_factory->CreateWindow();
        try {
            // If Create throws, its message is kept and Start returns before the format and the
            // rasterizer are read, so every test fails its first assertion in SetUp.
            m_window->Create(true);
        } catch (const cQVParamException& e) {
            m_failure = e.GetMessage();
            return;
        }
        // Packed, Pixel and ReadBack all read this format array, so it has to be filled before any
        // test runs.
        m_factory->GetDisplayFormat(m_format);
        m_rasterizer = m_window->GetRasterizer();
    }

    // After a failed set-up the program ends without shutting the driver
    // down, as the program entry does.
    void Stop()
    {
        if (!m_failure.empty())
            return;
        if (m_window) {
            m_window->Destroy();
            m_factory->DestroyWindow(m_window);
        }
        if (m_factory)
            m_factory->Shutdown();
    }

    u32 Packed(int r, int g, int b, int a) const
    {
        // Uses the driver's own shifts, because the packed layout is reported by the driver rather
        // than fixed here.
        return static_cast<u32>(r) << m_format[kFormatPackedRedShift] |
               static_cast<u32>(g) << m_format[kFormatPackedGreenShift] |
               static_cast<u32>(b) << m_format[kFormatPackedBlueShift] |
               static_cast<u32>(a) << m_format[kFormatPackedAlphaShift];
    }

    // A display pixel, as the texture copies hold them.
    unsigned short Pixel(int r, int g, int b) const
    {
        // Each channel loses its low bits and is then shifted into place: with a loss of 3 and a
        // shift of 11, red 255 becomes 31 << 11.
        return static_cast<unsigned short>((r >> m_format[kFormatRedLoss]) << m_format[kFormatRedShift] |
                                           (g >> m_format[kFormatGreenLoss]) << m_format[kFormatGreenShift] |
                                           (b >> m_format[kFormatBlueLoss]) << m_format[kFormatBlueShift]);
    }

    sColour ReadBack(int x, int y)
    {
        // The back buffer is read as 2 bytes a pixel at y * pitch + x * 2. A failed lock reads as
        // black, and Unlock is still called.
        const unsigned char* pixels = static_cast<const unsigned char*>(m_window->Lock());
        const int pitch = m_format[kFormatPitch];
        unsigned value = 0;
        if (pixels)
            value = *reinterpret_cast<const unsigned short*>(pixels + y * pitch + x * 2);
        m_window->Unlock();
        return {Widen(value, m_format[kFormatRedMask]), Widen(value, m_format[kFormatGreenMask]),
                Widen(value, m_format[kFormatBlueMask])};
    }

    HMODULE m_module = nullptr;
    cIQVPlatformFactory* m_factory = nullptr;
    cIQVPlatformWindow* m_window = nullptr;
    cIQVRasterizer* m_rasterizer = nullptr;
    cFakeApplication m_application;
    int m_format[kDisplayFormatSize] = {};
    std::string m_failure;

private:
    // Finds the lowest set bit of the mask, extracts the field and scales it to 0 to 255. With a
    // mask of 0xF800 the shift is 11 and the top is 31, so a field of 16 gives 16 * 255 / 31 =
    // 131.
    static int Widen(unsigned value, int mask)
    {
        unsigned m = static_cast<unsigned>(mask);
        // A zero mask would make the bit search below loop forever.
        if (!m)
            return 0;
        int shift = 0;
        while (!(m >> shift & 1u))
            ++shift;
        const unsigned top = m >> shift;
        return static_cast<int>(((value >> shift) & top) * 255u / top);
    }
};

// The one driver shared by every test, set up and shut down once by the environment below.
cDriver gDriver;

class cDriverEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { gDriver.Start(); }
    void TearDown() override { gDriver.Stop(); }
};

// Registered during static initialisation; gtest takes ownership of the environment, calls SetUp
// before the first test and TearDown after the last.
const ::testing::Environment* const kDriverEnvironment = ::testing::AddGlobalTestEnvironment(new cDriverEnvironment);
// The comma expression runs Install during static initialisation.
const bool kNoDebuggerOutput = (cNoDebuggerPrinter::Install(), true);

const int T = kSourceTexture, C = kSourceConstant, V = kSourceVertex;

class D3DRasterizerWine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Wine's one Direct3D device, over OpenGL, answers to every device
        // identifier: each value of "d3d" sets up.
        ASSERT_EQ("", gDriver.m_failure);
        ASSERT_NE(nullptr, gDriver.m_rasterizer);
        m_r = gDriver.m_rasterizer;
        // Each test starts on a black back buffer with depth and filtering off and no texture;
        // each test sets its own blend mode.
        gDriver.m_window->Blackout();
        m_r->SetRenderState(kRenderDepthTest, false);
        m_r->SetRenderState(kRenderDepthWrite, false);
        m_r->SetRenderState(kRenderBilinear, false);
        m_r->SetTexture(nullptr);
    }

    // Corners run clockwise from the top left, and texels is the texel coordinate given to the
    // right and bottom edges. Each quad is drawn in its own scene.
    void Quad(int left, int top, int right, int bottom, float z, u32 colour, float texels = 0)
    {
        const float l = static_cast<float>(left), t = static_cast<float>(top);
        const float r = static_cast<float>(right), b = static_cast<float>(bottom);
        const cQVVertex v[4] = {cQVVertex(l, t, z, 1, 0, 0, colour), cQVVertex(r, t, z, 1, texels, 0, colour),
                                cQVVertex(r, b, z, 1, texels, texels, colour),
                                cQVVertex(l, b, z, 1, 0, texels, colour)};
        m_r->BeginScene();
        m_r->DrawPolygon(v, 4);
        m_r->EndScene();
    }

    // A 64 x 64 texture in four quadrants: red, green, blue, white; the
    // keyed one has a black frame 8 texels wide around its quadrants.
    cIQVRasterizer::cIQVTexture* Quadrants(bool keyedFrame)
    {
        cIQVRasterizer::cIQVTexture* texture = m_r->CreateTexture(64, 64, kTextureColour);
        unsigned char* rows = static_cast<unsigned char*>(texture->Lock());
        for (int y = 0; y < 64; ++y) {
            // Rows start pitch bytes apart, and each texel is one 16-bit display pixel from
            // gDriver.Pixel.
            unsigned short* row = reinterpret_cast<unsigned short*>(rows + y * texture->GetPitch());
            for (int x = 0; x < 64; ++x) {
                // The frame is the outer 8 texels on each side: x or y below 8 or at 56 and above.
                const bool frame = keyedFrame && (x < 8 || y < 8 || x >= 56 || y >= 56);
                const sColour c = frame ? sColour{0, 0, 0}
                                        : y < 32 ? (x < 32 ? sColour{255, 0, 0} : sColour{0, 255, 0})
                                                 : (x < 32 ? sColour{0, 0, 255} : sColour{255, 255, 255});
                row[x] = gDriver.Pixel(c.r, c.g, c.b);
            }
        }
        texture->Unlock();
        return texture;
    }

    sColour Read(int x, int y) { return gDriver.ReadBack(x, y); }

    cIQVRasterizer* m_r = nullptr;
    // Initialised when each test's fixture is built, which is after the environment has read the
    // format.
    const u32 kWhite = gDriver.Packed(255, 255, 255, 255);
};

TEST_F(D3DRasterizerWine, TexturedQuadShowsEveryTexelBlockWhereItBelongs)
{
    cIQVRasterizer::cIQVTexture* texture = Quadrants(false);
    m_r->SetTexture(texture);
    EXPECT_TRUE(m_r->SetBlendMode(T, V, V, kBlendModulate));
    // 128 pixels show texels 0 to 63. The read points lie 30 pixels inside each quadrant, and (90,
    // 90) lies outside the quad and stays black.
    Quad(100, 100, 228, 228, 0.5f, kWhite, 63.0f);
    EXPECT_TRUE(Near({255, 0, 0}, Read(130, 130)));
    EXPECT_TRUE(Near({0, 255, 0}, Read(198, 130)));
    EXPECT_TRUE(Near({0, 0, 255}, Read(130, 198)));
    EXPECT_TRUE(Near({255, 255, 255}, Read(198, 198)));
    EXPECT_TRUE(Near({0, 0, 0}, Read(90, 90)));
    m_r->DestroyTexture(texture);
}

TEST_F(D3DRasterizerWine, ConstantColourModulatesTheTexture)
{
    cIQVRasterizer::cIQVTexture* texture = Quadrants(false);
    m_r->SetTexture(texture);
    m_r->SetColor(gDriver.Packed(255, 128, 0, 255));
    EXPECT_TRUE(m_r->SetBlendMode(T, C, C, kBlendModulate));
    Quad(100, 100, 228, 228, 0.5f, gDriver.Packed(0, 0, 255, 255), 63.0f);
    // The white quadrant times the constant gives about (255, 127, 0); the blue vertex colour
    // plays no part because the colour comes from the constant source.
    EXPECT_TRUE(Near({255, 127, 0}, Read(198, 198))); // white texels take the constant colour
    EXPECT_TRUE(Near({255, 0, 0}, Read(130, 130)));
    m_r->DestroyTexture(texture);
}

TEST_F(D3DRasterizerWine, GouraudTriangleBlendsItsCorners)
{
    EXPECT_TRUE(m_r->SetBlendMode(V, V, V, kBlendSourceA));
    const cQVVertex v[3] = {cQVVertex(300, 100, 0.5f, 1, 0, 0, gDriver.Packed(255, 0, 0, 255)),
                            cQVVertex(500, 100, 0.5f, 1, 0, 0, gDriver.Packed(0, 255, 0, 255)),
                            cQVVertex(300, 300, 0.5f, 1, 0, 0, gDriver.Packed(0, 0, 255, 255))};
    m_r->BeginScene();
    m_r->DrawTriangle(v);
    m_r->EndScene();
    // Corners are read a few pixels inside. (367, 167) lies near the centroid (366.7, 166.7),
    // where each corner gives about a third, 85. (450, 250) has x + y = 700, which is beyond the
    // hypotenuse at 600.
    EXPECT_TRUE(Near({255, 0, 0}, Read(302, 102), 16));
    EXPECT_TRUE(Near({0, 255, 0}, Read(494, 102), 16));
    EXPECT_TRUE(Near({0, 0, 255}, Read(302, 294), 16));
    EXPECT_TRUE(Near({85, 85, 85}, Read(367, 167), 16));
    EXPECT_TRUE(Near({0, 0, 0}, Read(450, 250)));
}

TEST_F(D3DRasterizerWine, AlphaBlendingMixesWithWhatLiesBelow)
{
    EXPECT_TRUE(m_r->SetBlendMode(V, V, V, kBlendSourceA));
    Quad(100, 300, 200, 400, 0.5f, gDriver.Packed(0, 0, 255, 255));
    EXPECT_TRUE(m_r->SetBlendMode(V, V, V, kBlendAlphaBlend));
    Quad(150, 300, 250, 400, 0.5f, gDriver.Packed(255, 0, 0, 128));
    // Red at alpha 128 over blue gives 128 red and 255 * 127 / 255 = 127 blue; over black, red
    // alone gives (128, 0, 0).
    EXPECT_TRUE(Near({128, 0, 127}, Read(175, 350)));
    EXPECT_TRUE(Near({128, 0, 0}, Read(225, 350)));
    EXPECT_TRUE(Near({0, 0, 255}, Read(125, 350)));
}

TEST_F(D3DRasterizerWine, DepthTestKeepsTheNearerPolygonWhicheverComesFirst)
{
    m_r->SetRenderState(kRenderDepthTest, true);
    m_r->SetRenderState(kRenderDepthWrite, true);
    EXPECT_TRUE(m_r->SetBlendMode(V, V, V, kBlendSourceA));
    // The smaller z is nearer. The left pair draws the near quad first and the right pair draws it
    // last, and the near one wins in both overlaps.
    Quad(100, 100, 200, 200, 0.2f, gDriver.Packed(255, 0, 0, 255));
    Quad(150, 150, 250, 250, 0.8f, gDriver.Packed(0, 255, 0, 255));
    Quad(300, 100, 400, 200, 0.8f, gDriver.Packed(0, 255, 0, 255));
    Quad(350, 150, 450, 250, 0.2f, gDriver.Packed(255, 0, 0, 255));
    EXPECT_TRUE(Near({255, 0, 0}, Read(175, 175)));
    EXPECT_TRUE(Near({0, 255, 0}, Read(225, 225)));
    EXPECT_TRUE(Near({255, 0, 0}, Read(375, 175)));
    EXPECT_TRUE(Near({0, 255, 0}, Read(325, 125)));
}

TEST_F(D3DRasterizerWine, LinesTakeTheirOwnColourAndLeaveTexturingToTheNextPolygon)
{
    cIQVRasterizer::cIQVTexture* texture = Quadrants(false);
    m_r->SetTexture(texture);
    EXPECT_TRUE(m_r->SetBlendMode(T, V, V, kBlendModulate));
    const cQVVertex line[2] = {cQVVertex(50, 50, 0.5f, 1, 0, 0, gDriver.Packed(255, 255, 0, 255)),
                               cQVVertex(250, 50, 0.5f, 1, 0, 0, gDriver.Packed(255, 255, 0, 255))};
    m_r->BeginScene();
    m_r->DrawLine(line);
    m_r->EndScene();
    Quad(100, 100, 228, 228, 0.5f, kWhite, 63.0f);
    // The line keeps its own yellow, and the quad after it is still textured: green at (198, 130).
    EXPECT_TRUE(Near({255, 255, 0}, Read(150, 50)));
    EXPECT_TRUE(Near({0, 255, 0}, Read(198, 130)));
    m_r->DestroyTexture(texture);
}

// Tiled surfaces and sprites copy texels 1:1: the pixels on either side of a
// block edge show the texels on either side of it.
TEST_F(D3DRasterizerWine, OneToOneDrawingPutsEachTexelOnItsOwnPixel)
{
    cIQVRasterizer::cIQVTexture* texture = Quadrants(false);
    m_r->SetTexture(texture);
    EXPECT_TRUE(m_r->SetBlendMode(T, V, V, kBlendSourceA));
    // 64 pixels for texels 0 to 64 is one texel a pixel, so the block edge falls between pixels
    // 131 and 132.
    Quad(100, 100, 164, 164, 0.5f, kWhite, 64.0f);
    // The sprite starts at texel (24, 24), so its block edge at texel 32 falls 8 pixels in,
    // between pixels 307 and 308.
    const cQVVertex sprite[2] = {cQVVertex(300, 100, 0.5f, 1, 24, 24, kWhite),
                                 cQVVertex(332, 132, 0.5f, 1, 0, 0, kWhite)};
    m_r->BeginScene();
    m_r->DrawSprite(sprite);
    m_r->EndScene();
    const struct
    {
        int x, y;
        sColour texel;
    } cases[] = {{100, 100, {255, 0, 0}}, {131, 131, {255, 0, 0}},     {132, 131, {0, 255, 0}},
                 {131, 132, {0, 0, 255}}, {132, 132, {255, 255, 255}}, {163, 163, {255, 255, 255}},
                 {300, 100, {255, 0, 0}}, {307, 107, {255, 0, 0}},     {308, 107, {0, 255, 0}},
                 {307, 108, {0, 0, 255}}, {308, 108, {255, 255, 255}}, {331, 131, {255, 255, 255}}};
    for (const auto& c : cases)
        EXPECT_TRUE(Near(c.texel, Read(c.x, c.y))) << "at (" << c.x << ", " << c.y << ")";
    m_r->DestroyTexture(texture);
}

TEST_F(D3DRasterizerWine, KeyedTexelsLeaveWhatLiesBelow)
{
    EXPECT_TRUE(m_r->SetBlendMode(V, V, V, kBlendSourceA));
    Quad(100, 100, 228, 228, 0.5f, gDriver.Packed(0, 0, 255, 255));
    cIQVRasterizer::cIQVTexture* texture = Quadrants(true);
    // The frame texels are keyed, so the blue quad drawn first shows through them.
    texture->SetColorKey(true, 0);
    m_r->SetTexture(texture);
    EXPECT_TRUE(m_r->SetBlendMode(T, V, V, kBlendAlphaBlend)); // as tiled surfaces draw
    Quad(100, 100, 228, 228, 0.5f, kWhite, 63.0f);
    // Pixel 104 maps to texel about 4 * 63 / 128, about 2, inside the keyed frame; pixel 140 maps
    // to about 19.7, in the red quadrant.
    EXPECT_TRUE(Near({0, 0, 255}, Read(104, 104)));
    EXPECT_TRUE(Near({255, 0, 0}, Read(140, 140)));
    m_r->DestroyTexture(texture);
}

// Alt+Enter twice: the device, the textures and the rasterizer's states come back.
TEST_F(D3DRasterizerWine, AltEnterBothWaysKeepsThePicture)
{
    // Runs only when the variable is exactly "1".
    if (std::strcmp(Environment("CORVANE_D3D_ALTENTER"), "1") != 0)
        GTEST_SKIP() << "full screen needs a Wine virtual desktop";
    cIQVRasterizer::cIQVTexture* texture = Quadrants(true);
    texture->SetColorKey(true, 0);
    m_r->SetRenderState(kRenderDepthTest, true);
    m_r->SetRenderState(kRenderDepthWrite, true);
    m_r->SetTexture(texture);
    m_r->SetColor(gDriver.Packed(255, 255, 255, 255));
    ASSERT_TRUE(m_r->SetBlendMode(T, V, V, kBlendAlphaBlend));

    // The window is looked up again after each switch, since a switch may leave a different window
    // behind.
    HWND window = FindWindowA("DirectDrawWindow", nullptr);
    ASSERT_NE(nullptr, window);
    for (int i = 0; i < 2; ++i) {
        PostMessageA(window, WM_SYSKEYUP, VK_RETURN, 0);
        gDriver.m_window->PumpMessages();
        window = FindWindowA("DirectDrawWindow", nullptr);
        ASSERT_NE(nullptr, window) << "switch " << i;
    }

    // Nothing is set again: what is drawn shows the stored states.
    const int area[4] = {90, 90, 300, 300};
    const u32 blue = 0xFF0000FFu;
    gDriver.m_window->Blackout();
    gDriver.m_window->FillRect(area, &blue, true);
    Quad(100, 100, 228, 228, 0.2f, kWhite, 63.0f);
    // At z 0.8 this quad is behind the first, and where it lies alone its black vertex colour
    // shows.
    Quad(120, 120, 260, 260, 0.8f, gDriver.Packed(0, 0, 0, 255), 63.0f); // farther, in black
    EXPECT_TRUE(Near({0, 0, 255}, Read(104, 104)));   // keyed texels
    EXPECT_TRUE(Near({255, 0, 0}, Read(140, 140)));   // the nearer texels win
    EXPECT_TRUE(Near({255, 255, 255}, Read(198, 198)));
    EXPECT_TRUE(Near({0, 0, 0}, Read(240, 240)));     // the farther quad alone
    m_r->DestroyTexture(texture);
}

} // namespace
