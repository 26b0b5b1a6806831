#pragma once
// A dialog: an interpreter that takes over the window's input until it closes
// while the application keeps drawing frames underneath. It installs itself in
// place of its parent, plays its opening animation, runs a nested loop of
// message pumps and frames, and reinstalls the parent when it closes.
//
// A derived dialog's constructor adds its spots with AddSpot (after the
// parent's spots in the drawing; a dialog that hides the screen underneath
// first empties m_drawnSpots) and sets m_rect. It closes by setting m_result
// and clearing m_running. The owner constructs it with the installed
// interpreter as parent, calls DoModal, reads the result and deletes it.
#include "framework/gui/QVCommandInterpreter.h"

class cQVModalInterpreter : public cQVCommandInterpreter
{
public:
    explicit cQVModalInterpreter(cQVCommandInterpreter* parent);
    // Deletes the dialog's own spots; the parent's spots stay the parent's.
    ~cQVModalInterpreter() override;
    cQVModalInterpreter(const cQVModalInterpreter&) = delete;
    cQVModalInterpreter& operator=(const cQVModalInterpreter&) = delete;

    // Clicks go to the first own spot that is hit or still pressed and reports
    // an id; the button does not matter.
    void OnMouseUp(int x, int y, unsigned buttons) override;
    void OnMouseDown(int x, int y, unsigned buttons) override;
    tHotSpotList* GetHotSpotList() override { return &m_drawnSpots; }

    virtual void OnSpotPressed(int id) = 0;
    virtual void OnSpotReleased(int id) = 0;
    // Reinstalls the parent and returns the result.
    virtual int EndModal();
    virtual int DoModal();
    // A box growing from the centre of m_rect in seven 40 ms steps.
    virtual void PlayOpenAnimation(cIQVPlatformWindow* window);

protected:
    // Puts a spot of the dialog's own into both lists; the dialog owns it.
    void AddSpot(cQVHotSpot* spot);

    cQVCommandInterpreter* m_parent;
    tHotSpotList m_drawnSpots;
    tHotSpotList m_ownSpots;
    bool m_running = false;
    int m_result = 0;
    int m_rect[4] = {0, 0, 0, 0}; // left, top, right, bottom of the animation
};
