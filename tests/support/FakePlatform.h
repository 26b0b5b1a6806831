#pragma once
// Recording fakes of the platform objects, for native tests of framework code
// that talks to a driver.
#include <map>
#include <string>
#include <vector>

#include "platform/IQVCommandInterpreter.h"
#include "platform/QVDisplayRecord.h"
#include "tests/support/NullPlatform.h"

// Every call made on a fake, in order ("window.Refresh", "factory.Shutdown", ...).
typedef std::vector<std::string> tCallLog;

// Image files the fake factory's surfaces "load": name -> width, height.
struct sFakeImageSize
{
    int width;
    int height;
};
typedef std::map<std::string, sFakeImageSize> tFakeImages;

// One 2-D drawing call on the fake window. Fields a call does not have stay 0.
struct sDrawCall
{
    std::string what; // "DrawSurfacePart", "DrawSurface", "FillRect", "FrameRect", "DrawText"
    int x = 0, y = 0;             // destination, or text position
    int srcX = 0, srcY = 0, width = 0, height = 0;
    int rect[4] = {0, 0, 0, 0};   // FillRect, FrameRect
    std::string text;
    u32 colour = 0;
    cIQVGraphicSurface* surface = nullptr;
    bool toBack = false;
};

class cFakeSurface : public cNullSurface
{
public:
    explicit cFakeSurface(tCallLog& log, const tFakeImages* images = nullptr) : m_log(log), m_images(images) {}
    void SetDimensions(int width, int height, bool keyed) override;
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    int GetPitch() override { return m_width; }
    int GetSize() override { return m_width * m_height; }
    void SetColorKey(u32 colour) override;
    u32 GetColorKey() override { return m_key; }
    bool HasColorKey() override { return m_keyed; }
    void LoadImage(const char* name) override;
    bool Draw(int, int, int, int, int, int) override { return false; }

    std::string m_loaded;
    // Whether the colour key was set when the image was loaded.
    bool m_keyedAtLoad = false;

private:
    tCallLog& m_log;
    const tFakeImages* m_images;
    int m_width = 0;
    int m_height = 0;
    u32 m_key = 0;
    bool m_keyed = false;
};

class cFakeWindow : public cNullWindow
{
public:
    explicit cFakeWindow(tCallLog& log) : m_log(log) {}
    void Create(bool windowed) override;
    // Records the call; the interpreter it replaces is left to its owner.
    void SetCommandInterpreter(cIQVCommandInterpreter* interpreter) override;
    cIQVRasterizer* GetRasterizer() override { return m_rasterizer; }
    void Refresh() override;
    void DrawCommandInterpreter() override;
    void PollInput() override;
    void DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height,
                         cIQVGraphicSurface* surface, bool toBack) override;
    void DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack) override;
    void FillRect(const int* rect, const u32* colour, bool toBack) override;
    void FrameRect(const int* rect, const u32* colour, bool toBack) override;
    void DrawText(int x, int y, const char* text, const u32* colour, bool toBack) override;
    // A fixed-pitch font: m_charWidth per character, m_textHeight per line.
    int GetTextHeight(const char*) override { return m_textHeight; }
    int GetTextWidth(const char* text) override;
    void PumpMessages() override;
    void SetCursorVisible(bool visible) override { m_cursorVisible = visible; }
    bool IsCursorVisible() override { return m_cursorVisible; }
    void SetCursorSurface(cIQVGraphicSurface* surface) override { m_cursor = surface; }
    void Destroy() override;

    // Called at each PumpMessages, so a test can act inside the loop.
    void (*m_onPump)(cFakeWindow&) = nullptr;
    int m_pumps = 0;
    // The installed interpreter, open to tests (they install and inspect it).
    using cNullWindow::m_interpreter;
    cIQVGraphicSurface* m_cursor = nullptr;
    cIQVRasterizer* m_rasterizer = nullptr;
    bool m_cursorVisible = false;
    bool m_windowed = false;
    // The 2-D drawing calls, in order; kept apart from the call log.
    std::vector<sDrawCall> m_draws;
    int m_charWidth = 0;
    int m_textHeight = 0;

private:
    tCallLog& m_log;
};

class cFakeFactory : public cNullFactory
{
public:
    explicit cFakeFactory(tCallLog& log) : m_log(log) {}
    void Initialize() override;
    void Shutdown() override;
    cIQVGraphicSurface* CreateSurfaceFromFile(const char* name) override;
    cIQVGraphicSurface* CreateSurface() override;
    void DestroySurface(cIQVGraphicSurface* surface) override;
    cIQVPlatformWindow* CreateWindow() override;
    void DestroyWindow(cIQVPlatformWindow* window) override;
    void SetApplication(cIQVApplication* application) override;
    void GetDisplayFormat(int* out) override;

    int m_format[kDisplayFormatSize] = {};
    cFakeWindow* m_window = nullptr; // the last window made
    // When set, Initialize throws it (as a driver that fails to start would).
    const char* m_initializeFailure = nullptr;
    // What the application answered for "screen" when the driver started.
    int m_screenWidthAtInitialize = 0;
    void (*m_onPump)(cFakeWindow&) = nullptr;
    // The rasterizer of the windows it makes; none by default.
    cIQVRasterizer* m_windowRasterizer = nullptr;
    // Sizes of the images that surfaces load. With none listed every image
    // loads as 0 x 0; otherwise a name not listed fails as a missing file.
    tFakeImages m_images;
    // When set, CreateSurface gives null (as a driver out of memory would).
    bool m_surfaceFails = false;
    // Surfaces made and not yet destroyed.
    int m_liveSurfaces = 0;

private:
    tCallLog& m_log;
};
