/*
 * Runs a plan of test steps, one call of Frame at a time. PlanSteps turns the command-line
 * switches into m_steps, and Frame repeats the current step each frame until RunStep reports it
 * done; m_stepFrames counts that step's frames from 1 and m_stepStart holds when it began. Check
 * steps draw a picture through m_scene, read the back buffer with cConformanceReadback before
 * Refresh presents it, and compare points, text areas and window geometry with what the scene
 * expects. Every outcome goes through Report to m_results, which Shutdown finishes last.
 */
#include "tests/conformance/ConformanceApplication.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "framework/app/QVClock.h"
#include "framework/app/QVRunApplication.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/win32/QVWindows.h"
#include "tests/conformance/ConformanceReadback.h"
#include "tests/conformance/ConformanceWin32.h"

namespace {

// How long the program may take over quitting after Escape.
const int kQuitWaitFrames = 200;

bool Within(int expected, int got, int tolerance)
{
    // Tolerance 0 demands an exact match; 8 accepts 240 to 256 for an expected 248.
    return std::abs(expected - got) <= tolerance;
}

std::string Format(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts anything past 511 characters and still ends the buffer with a terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

} // namespace

cQVApplication* CreateApplication()
{
    return new cConformanceApplication;
}

bool cConformanceApplication::Init()
{
    m_results.Open();
    // Read before the base Init starts the driver, which may change the display's mode;
    // CheckScreenSize expects this size for windows, OpenGL and popups.
    m_desktop = SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    m_fullScreen = !IsCommandSet("window");
    m_openGL = std::strstr(GetCommandString("driver", 0), "glowplex") != nullptr;
    if (!cQVApplication::Init())
        return false;
    // The software cursor would cover whatever lies under the pointer.
    GetWindow()->SetCursorVisible(false);
    m_scene.Load(*GetWindow());
    PlanSteps();
    Report(true, Format("driver started, display %s", IsCommandSet("window") ? "windowed" : "full screen"));
    return true;
}

void cConformanceApplication::PlanSteps()
{
    // With "shots" and "switch" the plan is Check, AwaitScreenshot, then twice SwitchMode, Check,
    // AwaitScreenshot; Escape and AwaitQuit always close it.
    const bool screenshots = IsCommandSet("shots");
    m_steps.push_back(kCheck);
    if (screenshots)
        m_steps.push_back(kAwaitScreenshot);
    if (IsCommandSet("states"))
        m_steps.push_back(kCheckStates);
    if (IsCommandSet("switch")) {
        for (int i = 0; i < 2; ++i) {
            m_steps.push_back(kSwitchMode);
            m_steps.push_back(kCheck);
            if (screenshots)
                m_steps.push_back(kAwaitScreenshot);
        }
    }
    if (IsCommandSet("frames"))
        m_steps.push_back(kPerformance);
    m_steps.push_back(kEscape);
    m_steps.push_back(kAwaitQuit);
}

void cConformanceApplication::Frame()
{
    // After the last step, frames do nothing.
    if (m_current >= m_steps.size())
        return;
    // m_stepFrames is 0 only on a step's first frame, so the start time is taken once per step and
    // the step sees 1 on its first call.
    if (m_stepFrames == 0)
        m_stepStart = GetMilliseconds();
    ++m_stepFrames;
    // A step returning false runs again next frame with m_stepFrames one higher.
    if (RunStep(m_steps[m_current])) {
        ++m_current;
        m_stepFrames = 0;
    }
}

bool cConformanceApplication::RunStep(eStep step)
{
    switch (step) {
    case kCheck: return CheckCanonical();
    case kCheckStates: return CheckStates();
    case kAwaitScreenshot: return AwaitScreenshot();
    case kSwitchMode:
        // Alt+Enter as the window receives it; the next pump handles it.
        PostMessageA(FindOwnWindow(), WM_SYSKEYUP, VK_RETURN, 0xE01C0001);
        // Only the expectation flips here; the driver switches when it handles the posted message,
        // so the following Check checks the new mode.
        m_fullScreen = !m_fullScreen;
        Report(true, "Alt+Enter sent");
        return true;
    case kPerformance: return MeasurePerformance();
    case kEscape:
        // The screen is blacked out and presented before Escape is posted, and the step ends at
        // once, leaving AwaitQuit to wait.
        GetWindow()->Blackout();
        GetWindow()->Refresh();
        PostMessageA(FindOwnWindow(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        return true;
    case kAwaitQuit: return AwaitQuit();
    }
    return true;
}

bool cConformanceApplication::CheckCanonical()
{
    cIQVPlatformWindow& window = *GetWindow();
    // Each check gets a new number, used in every line it reports.
    ++m_checks;
    m_scene.DrawCanonical(window);
    cConformanceReadback readback;
    const bool captured = readback.Capture(window);
    Report(captured, Format("check %d: back buffer read", m_checks));
    Report(readback.GetDriverError() == 0,
           Format("check %d: drawing left OpenGL error 0x%X", m_checks, readback.GetDriverError()));
    // Without a readback no pixel or window check runs; only the failed read is reported.
    if (captured) {
        CheckPoints("", m_scene.CanonicalPoints(), readback);
        CheckTexts("", m_scene.CanonicalTexts(), readback);
        CheckScreenSize(readback.GetWidth(), readback.GetHeight());
    }
    window.Refresh();
    // A check always takes exactly one frame.
    return true;
}

void cConformanceApplication::CheckTexts(const char* picture, const std::vector<sTextArea>& texts,
                                         const cConformanceReadback& readback)
{
    // Counts pixels exactly equal to the quantized colour in the half-open rectangle [left, right)
    // x [top, bottom); an area of 10 x 8 with minimumPixels 20 passes when 20 of its 80 pixels
    // match.
    for (const sTextArea& text : texts) {
        const sRgb colour = readback.Quantize(text.colour);
        int pixels = 0;
        for (int y = text.top; y < text.bottom; ++y)
            for (int x = text.left; x < text.right; ++x)
                pixels += readback.At(x, y) == colour;
        Report(pixels >= text.minimumPixels,
               Format("%scheck %d: text in (%d, %d)-(%d, %d) left %d pixels of its colour (at least %d)", picture,
                      m_checks, text.left, text.top, text.right, text.bottom, pixels, text.minimumPixels));
    }
}

bool cConformanceApplication::CheckStates()
{
    cIQVPlatformWindow& window = *GetWindow();
    m_scene.DrawStates(window);
    cConformanceReadback readback;
    const bool captured = readback.Capture(window);
    Report(captured, "3-D states: back buffer read");
    Report(readback.GetDriverError() == 0,
           Format("3-D states: drawing left OpenGL error 0x%X", readback.GetDriverError()));
    if (captured)
        CheckPoints("3-D states: ", m_scene.StatesPoints(), readback);
    window.Refresh();
    return true;
}

void cConformanceApplication::CheckPoints(const char* picture, const std::vector<sCheckPoint>& points,
                                          const cConformanceReadback& readback)
{
    for (const sCheckPoint& point : points) {
        // The expected colour is first cut to the back buffer's precision, then the tolerance
        // applies per channel: expected (248, 252, 0) with t = 4 accepts (244, 255, 0).
        const sRgb expected = readback.Quantize(point.colour);
        const sRgb got = readback.At(point.x, point.y);
        const int t = point.tolerance;
        const bool passed = Within(expected.r, got.r, t) && Within(expected.g, got.g, t) && Within(expected.b, got.b, t);
        Report(passed, Format("%scheck %d: %s at (%d, %d): expected (%d, %d, %d)%s, got (%d, %d, %d)", picture,
                              m_checks, point.name, point.x, point.y, expected.r, expected.g, expected.b,
                              t ? Format(" within %d", t).c_str() : "", got.r, got.g, got.b));
    }
}

// Each driver's rule for its window: drawplex centres a window on the desktop
// and sets the display's mode for full screen; glowplex puts its window at the
// top-left corner and never changes the mode; with "popup" (fxplex) full
// screen keeps the desktop's mode and a popup covers the screen, the picture
// at its top-left.
void cConformanceApplication::CheckScreenSize(int width, int height)
{
    // Only a full-screen run that is neither OpenGL nor popup expects the screen to take the back
    // buffer's size: with a 1920x1080 desktop and a 640x480 picture it expects 640x480 there and
    // 1920x1080 otherwise.
    const bool popup = m_fullScreen && IsCommandSet("popup");
    const SIZE expected = m_fullScreen && !m_openGL && !popup ? SIZE{width, height} : m_desktop;
    const int x = GetSystemMetrics(SM_CXSCREEN);
    const int y = GetSystemMetrics(SM_CYSCREEN);
    Report(x == expected.cx && y == expected.cy,
           Format("check %d: %s, screen %dx%d (expected %ldx%ld)", m_checks,
                  m_fullScreen ? "full screen" : "windowed", x, y, expected.cx, expected.cy));
    // A full-screen DirectDraw run gets no window check, only the screen size above.
    if (popup)
        CheckPopupWindow();
    else if (m_openGL)
        CheckOpenGLWindow(width, height);
    else if (!m_fullScreen)
        CheckDirectDrawWindow(width, height);
}

void cConformanceApplication::CheckPopupWindow()
{
    RECT frame;
    GetWindowRect(FindOwnWindow(), &frame);
    Report(frame.left == 0 && frame.top == 0 && frame.right == GetSystemMetrics(SM_CXSCREEN) &&
               frame.bottom == GetSystemMetrics(SM_CYSCREEN),
           Format("check %d: popup at (%ld, %ld)-(%ld, %ld), covering the screen", m_checks, frame.left, frame.top,
                  frame.right, frame.bottom));
}

RECT cConformanceApplication::CheckClientArea(int width, int height)
{
    RECT client;
    RECT frame;
    GetClientRect(FindOwnWindow(), &client);
    GetWindowRect(FindOwnWindow(), &frame);
    Report(client.right - client.left == width && client.bottom - client.top == height,
           Format("check %d: client area %ldx%ld (expected %dx%d)", m_checks, client.right - client.left,
                  client.bottom - client.top, width, height));
    // The frame is returned whether or not the client area matched, so callers still check its
    // position.
    return frame;
}

void cConformanceApplication::CheckDirectDrawWindow(int width, int height)
{
    const RECT frame = CheckClientArea(width, height);
    // The frame is centred, to the pixel that halving an odd size leaves.
    const long left = frame.left - (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
    const long top = frame.top - (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
    Report(left >= -1 && left <= 1 && top >= -1 && top <= 1,
           Format("check %d: window at (%ld, %ld)-(%ld, %ld), centred on the screen", m_checks, frame.left,
                  frame.top, frame.right, frame.bottom));
}

void cConformanceApplication::CheckOpenGLWindow(int width, int height)
{
    const RECT frame = CheckClientArea(width, height);
    // Frame and client area are the same size only without a border, which must hold exactly when
    // full screen.
    const bool borderless = frame.right - frame.left == width && frame.bottom - frame.top == height;
    Report(frame.left == 0 && frame.top == 0 && borderless == m_fullScreen,
           Format("check %d: window at (%ld, %ld)-(%ld, %ld): at the top-left corner, %s", m_checks, frame.left,
                  frame.top, frame.right, frame.bottom, m_fullScreen ? "borderless" : "with its frame"));
}

// The runner reads the ready file, takes its screenshot of the root window
// and answers with the shot file; meanwhile the same picture is presented
// again every frame.
bool cConformanceApplication::AwaitScreenshot()
{
    // The ready file is written once, on the step's first frame; later frames only redraw and
    // poll.
    if (m_stepFrames == 1) {
        ++m_screenshots;
        WriteReadyFile();
    }
    m_scene.DrawCanonical(*GetWindow());
    GetWindow()->Refresh();
    // The shot file carries the same number as the ready file, so an answer to an earlier
    // screenshot is not taken for this one.
    if (FileExists(Format("conformance-shot-%d.txt", m_screenshots))) {
        Report(true, Format("screenshot %d taken", m_screenshots));
        return true;
    }
    // Timed from the step's first frame; a timeout is reported as a failure but still ends the
    // step so the plan goes on.
    if (GetMilliseconds() - m_stepStart > RunnerAnswerWaitMs()) {
        Report(false, Format("screenshot %d: the runner never answered", m_screenshots));
        return true;
    }
    // Slows the polling while the runner works.
    Sleep(20);
    return false;
}

void cConformanceApplication::WriteReadyFile()
{
    // The client area's top-left in screen coordinates, where the runner finds the picture in its
    // screenshot of the root window.
    POINT origin = {0, 0};
    ClientToScreen(FindOwnWindow(), &origin);
    const std::string name = Format("conformance-ready-%d.txt", m_screenshots);
    // Written under a .part name and renamed only once closed, so the ready file's name appears
    // only when its contents are complete.
    const std::string partial = name + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "w");
    // Without the file the runner is never told, and AwaitScreenshot times out.
    if (!file)
        return;
    std::fprintf(file, "origin %ld %ld\n", origin.x, origin.y);
    // The colours as the back buffer keeps them, whose top bits the screen shows.
    cConformanceReadback readback;
    // Only the format is learnt here; no pixels are read.
    readback.LearnFormat(*GetWindow());
    for (const sCheckPoint& point : m_scene.CanonicalPoints()) {
        const sRgb colour = readback.Quantize(point.colour);
        std::fprintf(file, "point %d %d %d %d %d %s\n", point.x, point.y, colour.r, colour.g, colour.b, point.name);
    }
    std::fclose(file);
    MoveFileA(partial.c_str(), name.c_str());
}

namespace {

// glide2x's own counters, when fxplex runs on it: downloads and the time
// its presentation took.
struct sGlideCounters
{
    unsigned swaps, downloads, downloadedBytes;
    double presentSeconds;
};

// Returns false, leaving counters untouched, when glide2x.dll is not loaded or lacks
// glide2xGetCounters.
bool ReadGlideCounters(sGlideCounters& counters)
{
    typedef void (*tGetCounters)(sGlideCounters*);
    HMODULE glide = GetModuleHandleA("glide2x.dll");
    tGetCounters get = glide ? reinterpret_cast<tGetCounters>(GetProcAddress(glide, "glide2xGetCounters")) : nullptr;
    if (get)
        get(&counters);
    return get != nullptr;
}

} // namespace

bool cConformanceApplication::MeasurePerformance()
{
    // A "frames" value of 0 or 1 falls back to 100, so at least one frame is timed.
    const int frames = GetCommandInt("frames", 0) > 1 ? GetCommandInt("frames", 0) : 100;
    // Static, so the counters read on frame 2 are still there on the last frame's call.
    static sGlideCounters start;
    // The first frame downloads what the picture needs; the rest are counted.
    if (m_stepFrames == 2)
        ReadGlideCounters(start);
    m_scene.DrawPerformance(*GetWindow());
    // The first frame and the last are read back: the first as its
    // textures arrive, the last after every frame between has put them in
    // place again (with little texture memory, evicting others each time).
    // Reading back stays out of the time measured.
    if (m_stepFrames == 1) {
        CheckPerformanceFrame("first");
        // The clock starts after the first frame's readback, so the first frame's Refresh and
        // frames 2 to the last are timed, hence frames - 1: 100 frames in 1980 ms report 99 frames
        // at 50.00 per second.
        m_timedStart = GetMilliseconds();
    }
    if (m_stepFrames < frames) {
        GetWindow()->Refresh();
        return false;
    }
    // Taken before the last frame's readback and Refresh, keeping both out of the measured time.
    const unsigned elapsed = GetMilliseconds() - m_timedStart;
    const int timed = frames - 1;
    CheckPerformanceFrame("last");
    GetWindow()->Refresh();
    Report(true, Format("performance: %d frames in %u ms, %.2f frames per second", timed, elapsed,
                        elapsed ? timed * 1000.0 / elapsed : 0.0));
    sGlideCounters end;
    if (ReadGlideCounters(end)) {
        // All glide2x figures are differences from the frame-2 reading; 0.4 s of presentation over
        // 2000 ms reports 20%.
        const unsigned counted = end.swaps - start.swaps;
        Report(true, Format("performance: glide2x over %u frames: %.1f downloads per frame, presentation %.0f%% "
                            "of the time",
                            counted, counted ? double(end.downloads - start.downloads) / counted : 0.0,
                            elapsed ? 100.0 * (end.presentSeconds - start.presentSeconds) * 1000.0 / elapsed : 0.0));
    }
    return true;
}

void cConformanceApplication::CheckPerformanceFrame(const char* frame)
{
    // Both checked frames get their own check number.
    ++m_checks;
    const std::string picture = Format("performance, %s frame: ", frame);
    cConformanceReadback readback;
    const bool captured = readback.Capture(*GetWindow());
    Report(captured, Format("%scheck %d: back buffer read", picture.c_str(), m_checks));
    if (!captured)
        return;
    CheckPoints(picture.c_str(), m_scene.PerformancePoints(), readback);
    CheckTexts(picture.c_str(), m_scene.PerformanceTexts(), readback);
}

bool cConformanceApplication::AwaitQuit()
{
    GetWindow()->Blackout();
    GetWindow()->Refresh();
    // Escape normally ends the program before 200 frames pass; reaching them is the failure.
    if (m_stepFrames < kQuitWaitFrames)
        return false;
    Report(false, "Escape did not end the program");
    Quit();
    return true;
}

void cConformanceApplication::Report(bool passed, const std::string& text)
{
    m_results.Report(passed, text);
}

int cConformanceApplication::Shutdown()
{
    // The scene's resources are released while the driver still runs, before the base Shutdown
    // stops it.
    m_scene.Release(*GetWindow());
    const int result = cQVApplication::Shutdown();
    // Reported after the base Shutdown returns and before Finish, so the results include it.
    Report(true, "driver shut down");
    m_results.Finish();
    return result;
}
