#pragma once
// An application that only answers option queries, for driver-side tests that
// must not link the framework's own application.
#include <map>
#include <string>
#include <vector>

#include "platform/IQVApplication.h"

class cFakeApplication : public cIQVApplication
{
public:
    // Options as name -> values; ints are the values' atoi.
    std::map<std::string, std::vector<std::string>> m_options;
    bool m_quit = false;
    bool m_active = true;

    bool IsCommandSet(const char* name) const override { return m_options.count(name) != 0; }
    int GetCommandInt(const char* name, unsigned index) const override;
    const char* GetCommandString(const char* name, unsigned index) const override;
    int Run() override { return 1; }
    void Quit() override { m_quit = true; }
    void SetActive(bool active) override { m_active = active; }
    bool IsActive() const override { return m_active; }
    const char* GetErrorText() const override { return ""; }
    void Reserved(int, int) override {}
    cIQVCommandInterpreter* CreateCommandInterpreter() override { return nullptr; }
    void OnDisplayModeChanged() override {}
    void Frame() override {}
    void ParseCommandLine(const char*) override {}
    void Log(const char*) override {}
};
