#include "framework/gui/QVModalInterpreter.h"

#include "framework/app/QVGlobals.h"
#include "framework/app/QVUtility.h"
#include "framework/gui/QVHotSpot.h"
#include "platform/IQVApplication.h"
#include "platform/IQVPlatformWindow.h"

namespace {

const u32 kBlack = 0x00000000;
const u32 kGreen = 0xFF00FF00;
const int kAnimationSteps = 7;
const int kStepDivisions = 16;
const unsigned kStepMilliseconds = 40;
const bool kToBack = true;
const bool kToScreen = false;

} // namespace

cQVModalInterpreter::cQVModalInterpreter(cQVCommandInterpreter* parent) : m_parent(parent)
{
    m_window = parent->GetWindow();
    if (tHotSpotList* parentSpots = parent->GetHotSpotList())
        m_drawnSpots = *parentSpots;
}

cQVModalInterpreter::~cQVModalInterpreter()
{
    for (cQVHotSpot* spot : m_ownSpots)
        delete spot;
    m_ownSpots.clear();
    m_drawnSpots.clear();
}

void cQVModalInterpreter::AddSpot(cQVHotSpot* spot)
{
    m_ownSpots.push_back(spot);
    m_drawnSpots.push_back(spot);
}

// The walk stops at the first spot that reports an id: the handler may close
// the dialog or change its spots.
void cQVModalInterpreter::OnMouseDown(int x, int y, unsigned)
{
    for (cQVHotSpot* spot : m_ownSpots) {
        if (!spot->HitTest(x, y) && !spot->IsPressed())
            continue;
        if (const int id = spot->OnMouseDown(x, y)) {
            OnSpotPressed(id);
            return;
        }
    }
}

void cQVModalInterpreter::OnMouseUp(int x, int y, unsigned)
{
    for (cQVHotSpot* spot : m_ownSpots) {
        if (!spot->HitTest(x, y) && !spot->IsPressed())
            continue;
        if (const int id = spot->OnMouseUp(x, y)) {
            OnSpotReleased(id);
            return;
        }
    }
}

int cQVModalInterpreter::EndModal()
{
    m_window->SetCommandInterpreter(m_parent);
    return m_result;
}

// Timed events and the input poll stand still meanwhile: only messages reach
// the dialog. The pass in which it closes still ends with a frame. A failure
// on the way to the program entry gives the window back to the parent first:
// the owner deletes the dialog as the failure passes, while the window still
// receives messages (the failure's own message box among them).
int cQVModalInterpreter::DoModal()
{
    cIQVPlatformWindow* window = m_parent->GetWindow();
    window->SetCommandInterpreter(this);
    m_running = true;
    try {
        PlayOpenAnimation(window);
        while (m_running) {
            window->PumpMessages();
            gApplication->Frame();
        }
    } catch (...) {
        EndModal();
        throw;
    }
    return EndModal();
}

void cQVModalInterpreter::PlayOpenAnimation(cIQVPlatformWindow* window)
{
    const int width = m_rect[2] - m_rect[0];
    const int height = m_rect[3] - m_rect[1];
    const int centreX = m_rect[0] + width / 2;
    const int centreY = m_rect[1] + height / 2;
    const int stepX = width / kStepDivisions;
    const int stepY = height / kStepDivisions;
    for (int k = 1; k <= kAnimationSteps; ++k) {
        const int box[4] = {centreX - k * stepX, centreY - k * stepY, centreX + k * stepX, centreY + k * stepY};
        window->FillRect(box, &kBlack, kToScreen);
        window->FillRect(box, &kBlack, kToBack);
        window->FrameRect(box, &kGreen, kToScreen);
        Delay(kStepMilliseconds);
    }
    window->FillRect(m_rect, &kBlack, kToBack);
    window->FillRect(m_rect, &kBlack, kToScreen);
}
