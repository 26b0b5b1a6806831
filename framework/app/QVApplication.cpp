/*
 * Turns the command line into named options, fires registered timed events, and drives the main
 * loop between Init and Shutdown. Init creates the window, mirrors the display format and loads
 * the cursor; Run repeats pump, events, input and Frame until Quit clears m_running; Shutdown
 * releases the cursor, the window and the factory. Option lookups are linear searches over the
 * parsed list.
 */
#include "framework/app/QVApplication.h"

#include <cstdlib>
#include <cstring>

#include "framework/app/QVClock.h"
#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVGlobals.h"
#include "framework/app/QVTrace.h"
#include "framework/app/QVUtility.h"
#include "framework/gui/QVCommandInterpreter.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"

namespace {

// Registration numbers count over the whole process, not per application.
int sEventCount = 0;

bool IsOptionToken(const std::string& token)
{
    // An empty token reads the string's terminating null, so it counts as a value, not an option.
    return token[0] == '-';
}

} // namespace

cQVApplication::cQVApplication() = default;

cQVApplication::~cQVApplication() = default;

const sCommandOption* cQVApplication::FindOption(const char* name) const
{
    for (const sCommandOption& option : m_options) {
        // The first option of a name wins: with "-level 1 -level 2", GetCommandInt("level", 0)
        // gives 1.
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

bool cQVApplication::IsCommandSet(const char* name) const
{
    return FindOption(name) != nullptr;
}

int cQVApplication::GetCommandInt(const char* name, unsigned index) const
{
    const sCommandOption* option = FindOption(name);
    // A missing option or index gives -1, which cannot be told apart from a given "-1".
    if (!option || index >= option->intValues.size())
        return -1;
    return option->intValues[index];
}

const char* cQVApplication::GetCommandString(const char* name, unsigned index) const
{
    const sCommandOption* option = FindOption(name);
    if (!option || index >= option->textValues.size())
        return "";
    // Options never change after parsing, so the text lives as long as the
    // application.
    return option->textValues[index].c_str();
}

void cQVApplication::ParseCommandLine(const char* commandLine)
{
    Trace("Command Line: %s", commandLine);
    std::vector<std::string> tokens;
    Tokenize(commandLine, tokens, " ");

    std::size_t i = 0;
    while (i < tokens.size()) {
        // Tokens before the first option belong to none and are skipped.
        if (!IsOptionToken(tokens[i])) {
            ++i;
            continue;
        }
        sCommandOption option;
        option.name = tokens[i].substr(1);
        // Every token up to the next option is a value; "-size 640 480 -window" gives size the
        // values 640 and 480 and window none. Text that is not a number is stored with the int 0.
        for (++i; i < tokens.size() && !IsOptionToken(tokens[i]); ++i) {
            option.textValues.push_back(tokens[i]);
            option.intValues.push_back(std::atoi(tokens[i].c_str()));
        }
        Trace("Command %s set:", option.name.c_str());
        for (std::size_t v = 0; v < option.textValues.size(); ++v)
            Trace("  %s (%d)", option.textValues[v].c_str(), option.intValues[v]);
        Trace("%s", "");
        // A repeated name is stored again as its own entry; lookups only ever see the first.
        m_options.push_back(option);
    }
}

int cQVApplication::AddEvent(cIQVApplicationEvent* event)
{
    // Pushing to the front makes FireEvents run the newest event first.
    m_events.push_front(event);
    return ++sEventCount;
}

void cQVApplication::FireEvents()
{
    const u32 now = GetMilliseconds();
    for (cIQVApplicationEvent* event : m_events) {
        // Strictly greater: a period of 100 fires only once more than 100 ms have passed since its
        // last firing.
        if (now - event->m_lastFire > event->m_period) {
            event->m_lastFire = now;
            event->Execute();
        }
    }
}

int cQVApplication::Run()
{
    // The base Init only returns true or throws; a false from an override makes RunApplication
    // report the error text.
    if (!Init())
        return 0;
    m_running = true;
    // The body runs at least once, and Quit called during a pass ends the loop only after that
    // pass's Frame.
    do {
        m_window->PumpMessages();
        FireEvents();
        m_window->PollInput();
        Frame();
    } while (m_running);
    Shutdown();
    return 1;
}

void cQVApplication::Quit()
{
    m_running = false;
}

void cQVApplication::SetActive(bool active)
{
    m_active = active;
}

bool cQVApplication::IsActive() const
{
    return m_active;
}

const char* cQVApplication::GetErrorText() const
{
    return m_errorText.c_str();
}

void cQVApplication::Reserved(int, int)
{
}

cIQVCommandInterpreter* cQVApplication::CreateCommandInterpreter()
{
    return new CDefaultCommandInterpreter;
}

void cQVApplication::OnDisplayModeChanged()
{
}

void cQVApplication::Frame()
{
    m_window->DrawCommandInterpreter();
    m_window->Refresh();
}

void cQVApplication::Log(const char* text)
{
    Trace("%s", text);
}

bool cQVApplication::Init()
{
    m_window = gPlatformFactory->CreateWindow();
    m_window->Create(IsCommandSet("window"));
    m_window->SetCommandInterpreter(CreateCommandInterpreter());

    DisplayFormat format;
    gPlatformFactory->GetDisplayFormat(format);
    UnpackDisplayFormat(format);

    // The window does not own the cursor image: the application keeps it and
    // destroys it while the window's rasterizer still exists. An image that
    // fails to load destroys it before the failure goes on.
    cIQVGraphicSurface* cursor = gPlatformFactory->CreateSurface();
    try {
        cursor->SetColorKey(0);
        cursor->LoadImage("bmp\\cursor.bmp");
    } catch (...) {
        gPlatformFactory->DestroySurface(cursor);
        throw;
    }
    m_cursor = cursor;
    m_window->SetCursorSurface(m_cursor);
    m_window->SetCursorVisible(true);
    return true;
}

int cQVApplication::Shutdown()
{
    // The cursor is detached from the window before it is destroyed, so the window keeps no
    // pointer to a freed surface.
    m_window->Destroy();
    m_window->SetCursorSurface(nullptr);
    gPlatformFactory->DestroySurface(m_cursor);
    m_cursor = nullptr;
    gPlatformFactory->DestroyWindow(m_window);
    m_window = nullptr;
    gPlatformFactory->Shutdown();
    return 1;
}
