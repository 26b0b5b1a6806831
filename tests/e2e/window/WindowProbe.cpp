// The framework's real main loop over the shared window procedure, pump and
// input poll, in the small test window: the program entry's RunApplication
// runs an application whose interpreter writes what reaches it to a file.
//
//   window_probe.exe [-log FILE] [-throw_key CODE]
//
// Escape (code 1) quits. A key press of CODE throws cQVParamException from
// the handler, inside the window procedure. The first frame writes
// "started.txt". Log lines: "KeyDown 30", "Char 97", "MouseDown 55 65 9",
// "MouseMove 55 65 0 0 0 6", and "KeyHeld 68" when a key becomes held.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "framework/app/QVApplication.h"
#include "framework/app/QVGlobals.h"
#include "framework/app/QVRunApplication.h"
#include "framework/gui/QVCommandInterpreter.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVKeyMap.h"
#include "platform/win32/QVDriverWin32.h"
#include "tests/platform/win32/TestWindow.h"
#include "tests/support/NullPlatform.h"

namespace {

const int kEscape = 1;

class cProbeInterpreter : public cQVCommandInterpreter
{
public:
    // Binary, so that the lines end in a bare line feed for the test script.
    cProbeInterpreter(const char* logFile, int throwKey) : m_log(std::fopen(logFile, "wb")), m_throwKey(throwKey) {}
    ~cProbeInterpreter() override
    {
        if (m_log)
            std::fclose(m_log);
    }

    void OnMouseUp(int x, int y, unsigned buttons) override { Write("MouseUp %d %d %u", x, y, buttons); }
    void OnMouseDown(int x, int y, unsigned buttons) override { Write("MouseDown %d %d %u", x, y, buttons); }
    void OnMouseMove(int x, int y, int dx, int dy, int dz, unsigned buttons) override
    {
        char line[96];
        std::snprintf(line, sizeof line, "MouseMove %d %d %d %d %d %u", x, y, dx, dy, dz, buttons);
        // The poll reports the pointer every frame: only changes are written.
        if (line != m_lastMove)
            Write("%s", line);
        m_lastMove = line;
    }
    void OnChar(int character) override { Write("Char %d", character); }
    void OnKeyDown(int key) override
    {
        Write("KeyDown %d", key);
        if (key == m_throwKey)
            throw cQVParamException("Handler failed on key %d", key);
        if (key == kEscape)
            gApplication->Quit();
    }
    void OnKeyUp(int key) override { Write("KeyUp %d", key); }
    void OnKeyHeld(int key) override
    {
        if (key != 0 && !m_held[key])
            Write("KeyHeld %d", key);
        m_held[key] = true;
    }
    void OnKeyNotHeld(int key) override { m_held[key] = false; }
    void OnCommand(int command) override { Write("Command %d", command); }
    void Draw() override
    {
        if (m_started)
            return;
        m_started = true;
        if (std::FILE* marker = std::fopen("started.txt", "w"))
            std::fclose(marker);
    }

private:
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!m_log)
            return;
        va_list args;
        va_start(args, format);
        std::vfprintf(m_log, format, args);
        va_end(args);
        std::fputc('\n', m_log);
        std::fflush(m_log);
    }

    std::FILE* m_log;
    int m_throwKey;
    std::string m_lastMove;
    bool m_held[256] = {};
    bool m_started = false;
};

class cProbeApplication : public cQVApplication
{
public:
    cIQVCommandInterpreter* CreateCommandInterpreter() override
    {
        const char* log = GetCommandString("log", 0);
        return new cProbeInterpreter(*log ? log : "events.txt", GetCommandInt("throw_key", 0));
    }
};

// The main loop never waits; this keeps it from taking a whole core.
class cProbeWindow : public cTestWindow
{
public:
    void Create(bool windowed) override
    {
        cTestWindow::Create(windowed);
        gMouse->SetCooperativeLevel(Handle(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
        SetForegroundWindow(Handle());
    }
    void PumpMessages() override
    {
        Sleep(5);
        cTestWindow::PumpMessages();
    }
};

class cProbeFactory : public cNullFactory
{
public:
    void Initialize() override
    {
        BuildKeyMap();
        CreateDirectInputMouse();
    }
    void Shutdown() override { ReleaseDirectInputMouse(); }
    void SetApplication(cIQVApplication* application) override
    {
        cNullFactory::SetApplication(application);
        gDriverApplication = application;
    }
    cIQVPlatformWindow* CreateWindow() override { return new cProbeWindow; }
};

cProbeFactory sFactory;

} // namespace

cQVApplication* CreateApplication()
{
    return new cProbeApplication;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    gInstance = instance;
    gPlatformFactory = &sFactory;
    return RunApplication(commandLine) != 0 ? 0 : 1;
}
