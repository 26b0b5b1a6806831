#pragma once
// The framework's model of the running program: it keeps the command-line
// options, the timed events and the window, and runs the main loop.
#include <list>
#include <string>
#include <vector>

#include "platform/IQVApplication.h"

class cIQVPlatformWindow;
class cIQVGraphicSurface;

// One option given on the command line: "-name value value ...".
struct sCommandOption
{
    std::string name;
    std::vector<int> intValues;
    std::vector<std::string> textValues;
};

class cQVApplication : public cIQVApplication
{
public:
    cQVApplication();
    ~cQVApplication() override;

    bool IsCommandSet(const char* name) const override;
    int GetCommandInt(const char* name, unsigned index) const override;
    const char* GetCommandString(const char* name, unsigned index) const override;
    int Run() override;
    void Quit() override;
    void SetActive(bool active) override;
    bool IsActive() const override;
    const char* GetErrorText() const override;
    void Reserved(int, int) override;
    cIQVCommandInterpreter* CreateCommandInterpreter() override;
    void OnDisplayModeChanged() override;
    void Frame() override;
    void ParseCommandLine(const char* commandLine) override;
    void Log(const char* text) override;
    virtual int Shutdown();
    virtual bool Init();

    // Registers a timed event, newest first; returns its registration number
    // (1 for the first event of the process).
    int AddEvent(cIQVApplicationEvent* event);

    cIQVPlatformWindow* GetWindow() const { return m_window; }
    bool IsRunning() const { return m_running; }

protected:
    void SetErrorText(const std::string& text) { m_errorText = text; }

private:
    const sCommandOption* FindOption(const char* name) const;
    void FireEvents();

    std::vector<sCommandOption> m_options;
    std::list<cIQVApplicationEvent*> m_events;
    std::string m_errorText;
    cIQVPlatformWindow* m_window = nullptr;
    cIQVGraphicSurface* m_cursor = nullptr;
    bool m_running = false;
    bool m_active = true;
};
