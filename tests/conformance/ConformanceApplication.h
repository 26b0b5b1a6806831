#pragma once
// The test bed's own small application: it starts a driver like the game
// does, then, frame by frame, draws the canonical pictures, reads the back
// buffer back before presenting it and checks it; optionally waits while the
// runner takes a screenshot, switches between window and full screen with
// Alt+Enter and checks again, measures the performance picture, and ends
// with Escape. Every result goes to "conformance-results.txt".
#include <cstdio>
#include <string>
#include <vector>

#include "framework/app/QVApplication.h"
#include "platform/win32/QVWindows.h"
#include "tests/conformance/ConformanceResults.h"
#include "tests/conformance/ConformanceScene.h"

class cConformanceReadback;

class cConformanceApplication final : public cQVApplication
{
public:
    bool Init() override;
    void Frame() override;
    int Shutdown() override;

private:
    enum eStep
    {
        kCheck,
        kCheckStates,
        kAwaitScreenshot,
        kSwitchMode,
        kPerformance,
        kEscape,
        kAwaitQuit
    };

    void PlanSteps();
    bool RunStep(eStep step); // true when the step is done
    bool CheckCanonical();
    bool CheckStates();
    void CheckPoints(const char* picture, const std::vector<sCheckPoint>& points,
                     const cConformanceReadback& readback);
    void CheckScreenSize(int width, int height);
    // Reports whether the client area has the display's size; the window's frame.
    RECT CheckClientArea(int width, int height);
    void CheckDirectDrawWindow(int width, int height);
    void CheckOpenGLWindow(int width, int height);
    void CheckPopupWindow();
    bool AwaitScreenshot();
    bool MeasurePerformance();
    // Reads the frame of the performance picture just drawn back and checks it.
    void CheckPerformanceFrame(const char* frame);
    void CheckTexts(const char* picture, const std::vector<sTextArea>& texts, const cConformanceReadback& readback);
    bool AwaitQuit();
    void Report(bool passed, const std::string& text);
    void WriteReadyFile();

    cConformanceScene m_scene;
    std::vector<eStep> m_steps;
    std::size_t m_current = 0;
    int m_stepFrames = 0;
    unsigned m_stepStart = 0;
    unsigned m_timedStart = 0; // the performance picture's frames after the first
    int m_checks = 0;
    int m_screenshots = 0;
    bool m_fullScreen = false;
    bool m_openGL = false;    // glowplex: a window that never changes the display
    SIZE m_desktop = {0, 0}; // the screen before the driver set a mode
    cConformanceResults m_results;
};
