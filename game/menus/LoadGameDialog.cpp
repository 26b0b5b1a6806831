/*
 * Builds the load dialog over the shared slot layout and records at construction which slot files
 * open. A mouse-down chooses a slot, and OnMouseDown keeps the chosen index, the slot colours and
 * the Load button's state in step. Enter goes through the same release path as a click on Load,
 * and GetFileName derives the file name from the chosen index.
 */
#include "game/menus/LoadGameDialog.h"

#include <algorithm>

#include "framework/gui/QVButtonSpot.h"
#include "game/menus/DialogParts.h"
#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "game/save/DataStreamHandle.h"

namespace {

const int kEscape = 27;
const int kEnter = 13;

bool FileOpens(const std::string& name)
{
    cDataStreamHandle stream;
    // A slot counts as holding a file when opening it for reading returns 0.
    return stream->Open(name.c_str(), cIQVDataStream::kRead) == 0;
}

} // namespace

cLoadGameDialog::cLoadGameDialog(cQVCommandInterpreter* parent) : cGameModal(parent)
{
    std::copy(kSlotDialogRect, kSlotDialogRect + 4, m_rect);
    AddSpot(MakeSlotDialogBackground());
    AddSpot(MakeSlotDialogTitle(*m_window, "Load Game"));
    std::vector<std::string> labels;
    // The labels are indexed by slot, so the list must hold at least kSaveSlotCount entries.
    FillSaveSlotList(labels);
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        int rect[4];
        GetSaveSlotRect(slot, rect);
        cQVTextWindowSpot* field = new cQVTextWindowSpot(rect, labels[slot].c_str(), nDialogColour::kDarkRed, 0);
        AddSpot(field);
        m_slots.push_back(field);
        // This is checked only once, so a file created or removed while the dialog is open is not
        // noticed.
        m_exists[slot] = FileOpens(SaveSlotFileName(slot));
    }
    m_load = MakeDialogButton(kSlotConfirmPosition[0], kSlotConfirmPosition[1], "bmp\\dlgbutt.bmp", "Load", kLoad);
    AddSpot(m_load);
    AddSpot(MakeDialogButton(kSlotCancelPosition[0], kSlotCancelPosition[1], "bmp\\dlgbutt.bmp", "Cancel", kCancel));
    // Load stays disabled until a slot with a file is chosen.
    m_load->SetState(cQVButtonSpot::kDisabled);
}

void cLoadGameDialog::OnMouseDown(int x, int y, unsigned buttons)
{
    cGameModal::OnMouseDown(x, y, buttons);
    // A press on Load keeps the choice, so its release can act on it. Any other click, Cancel
    // included, clears the choice before looking for a slot.
    if (m_load->HitTest(x, y))
        return;
    m_load->SetState(cQVButtonSpot::kDisabled);
    m_selectedIndex = -1;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        // A click on a slot without a file chooses nothing, and that slot stays dark red.
        if (m_slots[slot]->HitTest(x, y) && m_exists[slot]) {
            m_slots[slot]->SetColor(nDialogColour::kRed);
            m_load->SetState(cQVButtonSpot::kNormal);
            m_selectedIndex = slot;
        } else {
            m_slots[slot]->SetColor(nDialogColour::kDarkRed);
        }
    }
}

void cLoadGameDialog::OnChar(int character)
{
    if (character == kEscape) {
        m_result = kCancel;
        m_running = false;
    } else if (character == kEnter && m_selectedIndex != -1) {
        // The press is remembered first so that IsReleaseOfPress accepts the release. Without
        // this, Enter would do nothing.
        RememberPress(kLoad);
        OnSpotReleased(kLoad);
    }
}

void cLoadGameDialog::OnSpotReleased(int id)
{
    if (!IsReleaseOfPress(id))
        return;
    m_result = id;
    m_running = false;
}

const std::string& cLoadGameDialog::GetFileName()
{
    // The name is rebuilt on each call and kept in a member, so the returned reference stays valid
    // while the dialog lives.
    m_fileName = SaveSlotFileName(m_selectedIndex);
    return m_fileName;
}
