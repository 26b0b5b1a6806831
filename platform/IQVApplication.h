#pragma once
// The application as the drivers see it, and the timed events it runs.
//
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp);
// the Reserved slots have no caller and hold their places for the slots after them.
#include "platform/QVTypes.h"

class cIQVCommandInterpreter;

// A periodic action of the main loop. The owner sets the period before it
// registers the event and keeps the event alive while the loop runs.
class cIQVApplicationEvent
{
public:
    virtual ~cIQVApplicationEvent() {}
    virtual void Execute() = 0;

    u32 m_period = 0;   // milliseconds
    u32 m_lastFire = 0; // a reading of the millisecond clock
};

class cIQVApplication
{
public:
    virtual ~cIQVApplication() {}
    virtual bool IsCommandSet(const char* name) const = 0;
    virtual int GetCommandInt(const char* name, unsigned index) const = 0;
    virtual const char* GetCommandString(const char* name, unsigned index) const = 0;
    virtual int Run() = 0;
    virtual void Quit() = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    virtual const char* GetErrorText() const = 0;
    virtual void Reserved(int, int) = 0;
    virtual cIQVCommandInterpreter* CreateCommandInterpreter() = 0;
    virtual void OnDisplayModeChanged() = 0;
    virtual void Frame() = 0;
    virtual void ParseCommandLine(const char* commandLine) = 0;
    virtual void Log(const char* text) = 0;
};
