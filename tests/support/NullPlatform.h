/*
 * Surfaces report a zero size and succeed at Draw while drawing nothing. The window gives null for
 * its rasterizer and lock. The factory makes real objects only for surfaces and windows, gives
 * null for fonts, sounds, streams and directories, and ignores their destruction. The only owned
 * state is the window's interpreter, which is deleted with the window.
 */
#pragma once
// A platform that does nothing: a factory, a window and surfaces with no
// operating-system objects behind them. The end-to-end tests' drivers build
// on it to start the program without a display driver, and the recording and
// in-memory fakes override only what they record or hold.
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"

// Draw reports success but Lock gives null, so code that locks a null surface must accept null.
class cNullSurface : public cIQVGraphicSurface
{
public:
    void SetDimensions(int, int, bool) override {}
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    int GetPitch() override { return 0; }
    int GetSize() override { return 0; }
    void* Lock() override { return nullptr; }
    void Unlock() override {}
    // The 256 zeroed entries belong to the surface, so writes through the pointer can be read back
    // while the surface lives.
    u32* GetPalette() override { return m_palette; }
    void Reserved(int) override {}
    void SetColorKey(u32) override {}
    u32 GetColorKey() override { return 0; }
    bool HasColorKey() override { return false; }
    void LoadImage(const char*) override {}
    bool Draw(int, int, int, int, int, int) override { return true; }

private:
    u32 m_palette[256] = {};
};

// Owns the interpreter installed in it, as every window does.
class cNullWindow : public cIQVPlatformWindow
{
public:
    // Deletes the installed interpreter, so an interpreter must not be shared by two windows or
    // deleted by whoever installed it.
    ~cNullWindow() override;
    void* Lock() override { return nullptr; }
    void Unlock() override {}
    void Create(bool) override {}
    void DrawCursor() override {}
    cIQVCommandInterpreter* GetCommandInterpreter() override { return m_interpreter; }
    void SetCommandInterpreter(cIQVCommandInterpreter* interpreter) override;
    cIQVRasterizer* GetRasterizer() override { return nullptr; }
    void Refresh() override {}
    void Paint() override {}
    void Blackout() override {}
    void DrawCommandInterpreter() override {}
    void PollInput() override {}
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
    void PumpMessages() override {}
    void SetPalette(const u32*) override {}
    // Points at the window's own two ints, 0 and 0 unless a derived window changes them; they live
    // as long as the window.
    int* GetMousePosition() override { return m_mouse; }
    void SetCursorVisible(bool) override {}
    bool IsCursorVisible() override { return false; }
    void SetCursorSurface(cIQVGraphicSurface*) override {}
    void Destroy() override {}

protected:
    // Protected so fakes can read and set it; cFakeWindow replaces it without deleting the old
    // one.
    cIQVCommandInterpreter* m_interpreter = nullptr;
    int m_mouse[2] = {0, 0};
};

class cNullFactory : public cIQVPlatformFactory
{
public:
    void Initialize() override {}
    void Shutdown() override {}
    // The file name is ignored: every surface made from a file is an empty null surface.
    cIQVGraphicSurface* CreateSurfaceFromFile(const char*) override { return new cNullSurface; }
    cIQVGraphicSurface* CreateSurface() override { return new cNullSurface; }
    // Surfaces and windows are deleted directly, so they must have come from this factory's new.
    void DestroySurface(cIQVGraphicSurface* surface) override { delete surface; }
    cIQVPlatformWindow* CreateWindow() override { return new cNullWindow; }
    void DestroyWindow(cIQVPlatformWindow* window) override { delete window; }
    // Code run on the null factory must accept null for every font, sound, stream and directory,
    // since destroying them does nothing.
    cIQVFont* CreateFont(int, int) override { return nullptr; }
    void DestroyFont(cIQVFont*) override {}
    cIQVDigitalSound* CreateSound(const char*) override { return nullptr; }
    void DestroySound(cIQVDigitalSound*) override {}
    cIQVDataStream* CreateDataStream() override { return nullptr; }
    void DestroyDataStream(cIQVDataStream*) override {}
    cIQVDirectory* CreateDirectory() override { return nullptr; }
    void DestroyDirectory(cIQVDirectory*) override {}
    void SetApplication(cIQVApplication* application) override { m_application = application; }
    void GetDisplayFormat(int* out) override;

    // The null factory only stores this; cFakeFactory reads it in Initialize.
    cIQVApplication* m_application = nullptr;
};
