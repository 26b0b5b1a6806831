#pragma once
// Recording fakes of the platform objects, for native tests of framework code
// that talks to a driver.
#include <string>
#include <vector>

#include "framework/gui/IQVCommandInterpreter.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"

// Every call made on a fake, in order ("window.Refresh", "factory.Shutdown", ...).
typedef std::vector<std::string> tCallLog;

class cFakeSurface : public cIQVGraphicSurface
{
public:
    explicit cFakeSurface(tCallLog& log) : m_log(log) {}
    void SetDimensions(int width, int height, bool keyed) override;
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    int GetPitch() override { return m_width; }
    int GetSize() override { return m_width * m_height; }
    void* Lock() override { return nullptr; }
    void Unlock() override {}
    u32* GetPalette() override { return m_palette; }
    void Reserved(int) override {}
    void SetColorKey(u32 colour) override;
    u32 GetColorKey() override { return m_key; }
    bool HasColorKey() override { return m_keyed; }
    void LoadImage(const char* name) override;
    bool Draw(int, int, int, int, int, int) override { return false; }

    std::string m_loaded;

private:
    tCallLog& m_log;
    int m_width = 0;
    int m_height = 0;
    u32 m_key = 0;
    bool m_keyed = false;
    u32 m_palette[256] = {};
};

class cFakeWindow : public cIQVPlatformWindow
{
public:
    explicit cFakeWindow(tCallLog& log) : m_log(log) {}
    ~cFakeWindow() override;
    void* Lock() override { return nullptr; }
    void Unlock() override {}
    void Create(bool windowed) override;
    void DrawCursor() override {}
    cIQVCommandInterpreter* GetCommandInterpreter() override { return m_interpreter; }
    void SetCommandInterpreter(cIQVCommandInterpreter* interpreter) override;
    cIQVRasterizer* GetRasterizer() override { return nullptr; }
    void Refresh() override;
    void Paint() override {}
    void Blackout() override {}
    void DrawCommandInterpreter() override;
    void PollInput() override;
    void DrawSurfacePart(int, int, int, int, int, int, cIQVGraphicSurface*, bool) override {}
    void DrawSurface(int, int, cIQVGraphicSurface*, bool) override {}
    void FillRect(const int*, const u32*, bool) override {}
    void FrameRect(const int*, const u32*, bool) override {}
    void SetFont(cIQVFont*) override {}
    void DrawTextInRect(const int*, const char*, const u32*, bool) override {}
    void DrawText(int, int, const char*, const u32*, bool) override {}
    void DrawLine(int, int, int, int, const u32*, bool) override {}
    int GetTextHeight(const char*) override { return 0; }
    int GetTextWidth(const char*) override { return 0; }
    void Reserved1(int, int, int, int, int, int) override {}
    void Reserved2(int, int, int, int, int, int, int) override {}
    void Reserved3(int, int, int, int) override {}
    void PumpMessages() override;
    void SetPalette(const u32*) override {}
    int* GetMousePosition() override { return m_mouse; }
    void SetCursorVisible(bool visible) override { m_cursorVisible = visible; }
    bool IsCursorVisible() override { return m_cursorVisible; }
    void SetCursorSurface(cIQVGraphicSurface* surface) override { m_cursor = surface; }
    void Destroy() override;

    // Called at each PumpMessages, so a test can act inside the loop.
    void (*m_onPump)(cFakeWindow&) = nullptr;
    int m_pumps = 0;
    cIQVCommandInterpreter* m_interpreter = nullptr;
    cIQVGraphicSurface* m_cursor = nullptr;
    bool m_cursorVisible = false;
    bool m_windowed = false;

private:
    tCallLog& m_log;
    int m_mouse[2] = {0, 0};
};

class cFakeFactory : public cIQVPlatformFactory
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
    cIQVFont* CreateFont(int, int) override { return nullptr; }
    void DestroyFont(cIQVFont*) override {}
    cIQVDigitalSound* CreateSound(const char*) override { return nullptr; }
    void DestroySound(cIQVDigitalSound*) override {}
    cIQVDataStream* CreateDataStream() override { return nullptr; }
    void DestroyDataStream(cIQVDataStream*) override {}
    cIQVDirectory* CreateDirectory() override { return nullptr; }
    void DestroyDirectory(cIQVDirectory*) override {}
    void SetApplication(cIQVApplication* application) override;
    void GetDisplayFormat(int* out) override;

    int m_format[20] = {};
    cFakeWindow* m_window = nullptr; // the last window made
    cIQVApplication* m_application = nullptr;
    // When set, Initialize throws it (as a driver that fails to start would).
    const char* m_initializeFailure = nullptr;
    // What the application answered for "screen" when the driver started.
    int m_screenWidthAtInitialize = 0;
    void (*m_onPump)(cFakeWindow&) = nullptr;

private:
    tCallLog& m_log;
};
