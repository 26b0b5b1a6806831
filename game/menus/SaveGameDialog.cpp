/*
 * Builds the save dialog with one inactive edit field per slot. The selected field, the text it
 * had when selected and its index move together through Select and GiveUpEdit. Each mouse-down off
 * the buttons redoes the selection, and Save is enabled only while a field stays selected. A save
 * goes through gMenuActions with the slot's file name and the field's edited text as the label.
 */
#include "game/menus/SaveGameDialog.h"

#include <algorithm>

#include "framework/gui/QVButtonSpot.h"
#include "game/menus/DialogParts.h"
#include "framework/gui/QVEditSpot.h"
#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "game/menus/MenuActions.h"
#include "game/menus/SaveSlots.h"
#include "game/save/SlotFiles.h"

namespace {

const int kEscape = 27;
const int kEnter = 13;

} // namespace

cSaveGameDialog::cSaveGameDialog(cQVCommandInterpreter* parent) : cGameModal(parent)
{
    std::copy(kSlotDialogRect, kSlotDialogRect + 4, m_rect);
    AddSpot(MakeSlotDialogBackground());
    AddSpot(MakeSlotDialogTitle(*m_window, "Save Game"));
    std::vector<std::string> labels;
    FillSaveSlotList(labels);
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        int rect[4];
        GetSaveSlotRect(slot, rect);
        cQVEditSpot* field = new cQVEditSpot(rect, 0);
        // Fields start inactive, so typing edits nothing until a slot is chosen.
        field->SetActive(false);
        field->SetColors(nDialogColour::kRed, nDialogColour::kDarkRed);
        field->SetText(labels[slot]);
        AddSpot(field);
        m_slots.push_back(field);
    }
    m_save = MakeDialogButton(kSlotConfirmPosition[0], kSlotConfirmPosition[1], "bmp\\dlgbutt.bmp", "Save", kSave);
    AddSpot(m_save);
    m_cancel = MakeDialogButton(kSlotCancelPosition[0], kSlotCancelPosition[1], "bmp\\dlgbutt.bmp", "Cancel", kCancel);
    AddSpot(m_cancel);
    // Save stays disabled until a slot is selected.
    m_save->SetState(cQVButtonSpot::kDisabled);
}

void cSaveGameDialog::OnMouseDown(int x, int y, unsigned buttons)
{
    // Button presses go to the base to click and be remembered, and the selection is left alone so
    // Save can act on it.
    if (m_save->HitTest(x, y) || m_cancel->HitTest(x, y)) {
        cGameModal::OnMouseDown(x, y, buttons);
        return;
    }
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        // If slot 1 is selected and slot 3 is clicked, Select(3) restores slot 1's remembered
        // text. Every other field goes inactive.
        if (m_slots[slot]->HitTest(x, y))
            Select(slot);
        else
            m_slots[slot]->SetActive(false);
    }
    // A click off every slot leaves the old selection unhit, so its text is restored and the
    // selection dropped.
    if (m_selected && !m_selected->HitTest(x, y))
        GiveUpEdit();
    if (m_selected) {
        m_save->SetState(cQVButtonSpot::kNormal);
    } else {
        m_save->SetState(cQVButtonSpot::kDisabled);
        // The index is cleared only here, and Enter relies on it.
        m_selectedIndex = -1;
    }
}

// Clicking the selected slot again keeps its edits and makes them the text
// to go back to.
void cSaveGameDialog::Select(int slot)
{
    cQVEditSpot* field = m_slots[slot];
    if (m_selected && m_selected != field)
        m_selected->SetText(m_remembered);
    m_selected = field;
    m_remembered = field->GetText();
    field->SetActive(true);
    m_selectedIndex = slot;
}

void cSaveGameDialog::GiveUpEdit()
{
    m_selected->SetText(m_remembered);
    m_selected = nullptr;
}

void cSaveGameDialog::OnChar(int character)
{
    // Every character reaches the selected field first, Enter and Escape included.
    if (m_selected)
        m_selected->OnChar(character);
    if (character == kEscape) {
        m_result = kCancel;
        m_running = false;
    } else if (character == kEnter && m_selectedIndex != -1) {
        // As in the load dialog, the press is remembered so that the simulated release is
        // accepted.
        RememberPress(kSave);
        OnSpotReleased(kSave);
    }
}

// A save that fails has told the player why; the dialog then answers as if
// cancelled, so that nobody takes the game for saved.
void cSaveGameDialog::OnSpotReleased(int id)
{
    if (!IsReleaseOfPress(id))
        return;
    m_result = id;
    if (id == kSave) {
        // The file name comes from the slot index, and the label from the field as edited.
        const std::string fileName = SaveSlotFileName(m_selectedIndex);
        if (!gMenuActions->SaveGame(fileName.c_str(), m_selected->GetText().c_str()))
            m_result = kCancel;
    }
    m_running = false;
}
