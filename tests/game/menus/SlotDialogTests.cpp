// The save and load dialogs over slot files in memory, and the slot labels
// read from files as another program could have written them.
#include "framework/gui/QVButtonSpot.h"
#include "framework/gui/QVEditSpot.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/LoadGameDialog.h"
#include "game/menus/SaveGameDialog.h"
#include "game/menus/SaveSlots.h"
#include "game/save/SlotFiles.h"
#include "tests/game/menus/DialogPlaces.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/support/RecordFiles.h"

namespace {

using namespace nPlace;

// Spot index of slot 0 in both dialogs' spot lists. Slot n sits at kFirstSlotSpot + n, so slot 3
// is spot 5 and the eight slots fill spots 2 to 9, just before the confirm button at spot 10.
const int kFirstSlotSpot = 2;
const int kConfirmSpot = 10;

class cSlotDialog : public cMenuTest
{
protected:
    // Reads slot n's edit text by its place in the installed spot list, so it relies on the layout
    // kFirstSlotSpot describes.
    std::string SlotText(int slot) { return InstalledSpot<cQVEditSpot>(kFirstSlotSpot + slot).GetText(); }
    int ConfirmState() { return InstalledSpot<cQVButtonSpot>(kConfirmSpot).GetState(); }
    tStep SaveKeys(std::string keys) { return TypeIn<cSaveGameDialog>(keys); }
    // Wraps a lambda as a script step, so its expectations run between scripted inputs while the
    // dialog is still modal.
    tStep Check(std::function<void()> check) { return Checked<cQVCommandInterpreter>(check); }
};

// Trace: slot 3 starts as "Old", and backspace then X gives "OlX" and enables Save. A second click
// on slot 3 keeps "OlX" as the text to restore, so the later "Y" is dropped when slot 5 is
// clicked. "Z" in slot 5 is dropped the same way by the click on slot 0, and "!" makes slot 0 read
// "Empty Slot!", which is what gets saved.
TEST_F(cSlotDialog, SaveTypesIntoTheSelectedSlotAndSavesItsText)
{
    // Gives slot 3 an existing save labelled "Old" in the fixture's in-memory files.
    PutSave(3, "Old");
    cSaveGameDialog dialog(&m_screen);
    Script({
        ClickIn<cSaveGameDialog>(kX, SlotY(3)),
        SaveKeys("\bX"),
        Check([this] {
            EXPECT_EQ("OlX", SlotText(3));
            EXPECT_EQ(cQVButtonSpot::kNormal, ConfirmState());
            EXPECT_TRUE(InstalledSpot<cQVEditSpot>(kFirstSlotSpot + 3).IsActive());
        }),
        ClickIn<cSaveGameDialog>(kX, SlotY(3)),
        SaveKeys("Y"),
        ClickIn<cSaveGameDialog>(kX, SlotY(5)),
        Check([this] {
            EXPECT_EQ("OlX", SlotText(3)) << "the second click on slot 3 made its edits the text to go back to";
            EXPECT_FALSE(InstalledSpot<cQVEditSpot>(kFirstSlotSpot + 3).IsActive());
        }),
        SaveKeys("Z"),
        ClickIn<cSaveGameDialog>(kX, SlotY(0)),
        Check([this] {
            EXPECT_EQ("Empty Slot", SlotText(5)) << "another slot gives up the edit";
        }),
        SaveKeys("!"),
        ClickIn<cSaveGameDialog>(kSlotConfirmX, kSlotButtonY),
    });
    // DoModal plays the scripted steps and returns the dialog's answer.
    EXPECT_EQ(cSaveGameDialog::kSave, dialog.DoModal());
    // Each recorded save is the slot's file name, a space, then the slot's text; slot 0 maps to
    // game00.crv.
    EXPECT_EQ(std::vector<std::string>{"game00.crv Empty Slot!"}, m_actions.m_saves);
    EXPECT_EQ(1, Clicks()) << "slots report no id: only the press of Save clicks";
}

// After a click on the panel outside every slot, the typed "abc" is undone and Save turns
// disabled. Neither Enter nor a click on Save then does anything, so only Cancel ends the dialog.
TEST_F(cSlotDialog, ClickOffTheSlotsGivesUpTheEditAndDisablesSave)
{
    cSaveGameDialog dialog(&m_screen);
    Script({
        ClickIn<cSaveGameDialog>(kX, SlotY(2)),
        SaveKeys("abc"),
        ClickIn<cSaveGameDialog>(kPanelX, kPanelY),
        Check([this] {
            EXPECT_EQ("Empty Slot", SlotText(2));
            EXPECT_EQ(cQVButtonSpot::kDisabled, ConfirmState());
        }),
        SaveKeys("d\r"),
        ClickIn<cSaveGameDialog>(kSlotConfirmX, kSlotButtonY),
        Check([this] { EXPECT_EQ("Empty Slot", SlotText(2)) << "typing goes nowhere without a slot"; }),
        ClickIn<cSaveGameDialog>(kSlotCancelX, kSlotButtonY),
    });
    EXPECT_EQ(cSaveGameDialog::kCancel, dialog.DoModal());
    EXPECT_TRUE(m_actions.m_saves.empty());
}

// The three dialogs share m_actions, so saves add up across them.
TEST_F(cSlotDialog, EnterSavesOnlyWithASlotAndEscapeAlwaysCancels)
{
    cSaveGameDialog atOnce(&m_screen);
    // With no slot chosen, Enter is ignored and only Escape closes the dialog.
    Script({SaveKeys("\r"), SaveKeys("\x1b")});
    EXPECT_EQ(cSaveGameDialog::kCancel, atOnce.DoModal());
    EXPECT_TRUE(m_actions.m_saves.empty());

    cSaveGameDialog enter(&m_screen);
    // Ten backspaces clear the ten characters of "Empty Slot" before "Mine" is typed, and Enter
    // then saves slot 6.
    Script({ClickIn<cSaveGameDialog>(kX, SlotY(6)), SaveKeys("\b\b\b\b\b\b\b\b\b\bMine\r")});
    EXPECT_EQ(cSaveGameDialog::kSave, enter.DoModal());
    EXPECT_EQ(std::vector<std::string>{"game06.crv Mine"}, m_actions.m_saves);

    cSaveGameDialog escape(&m_screen);
    Script({ClickIn<cSaveGameDialog>(kX, SlotY(1)), SaveKeys("x\x1b")});
    EXPECT_EQ(cSaveGameDialog::kCancel, escape.DoModal());
    // The count stays at the one save from the Enter dialog: Escape cancels even while a slot is
    // being edited.
    EXPECT_EQ(1u, m_actions.m_saves.size());
}

// The press starts on Save and the release lands at (600, 460), away from the button, yet slot 4
// is still saved with its untouched label.
TEST_F(cSlotDialog, SaveReleasedOffTheButtonStillSaves)
{
    cSaveGameDialog dialog(&m_screen);
    Script({
        ClickIn<cSaveGameDialog>(kX, SlotY(4)),
        DragIn<cSaveGameDialog>(kSlotConfirmX, kSlotButtonY, 600, 460),
    });
    EXPECT_EQ(cSaveGameDialog::kSave, dialog.DoModal());
    EXPECT_EQ(std::vector<std::string>{"game04.crv Empty Slot"}, m_actions.m_saves);
}

// With m_saveFails set, the save is still attempted and recorded, and then a message box appears.
// Dismissing it with its right button makes the dialog answer kCancel.
TEST_F(cSlotDialog, FailedSaveAnswersAsCancelledAfterTheRulesBox)
{
    m_actions.m_saveFails = true;
    cSaveGameDialog dialog(&m_screen);
    Script({
        ClickIn<cSaveGameDialog>(kX, SlotY(5)),
        ClickIn<cSaveGameDialog>(kSlotConfirmX, kSlotButtonY),
        ClickIn<cGameMessageBox>(kBoxRightX, kBoxY),
    });
    EXPECT_EQ(cSaveGameDialog::kCancel, dialog.DoModal());
    EXPECT_EQ(1u, m_actions.m_saves.size());
}

// Slot 7 has a file with an empty label, so it can still be loaded though its text is blank. Slot
// 0 has no file and does not enable Load.
TEST_F(cSlotDialog, LoadChoosesOnlySlotsWithFiles)
{
    PutSave(2, "Alpha");
    PutSave(7, "");
    cLoadGameDialog dialog(&m_screen);
    // Clears the recorded draws, draws slot n's spot alone and returns the colour of its first
    // draw call.
    auto colour = [this](int slot) {
        m_window.m_draws.clear();
        InstalledSpot<cQVHotSpot>(kFirstSlotSpot + slot).Draw(&m_window);
        return m_window.m_draws.at(0).colour;
    };
    Script({
        ClickIn<cLoadGameDialog>(kX, SlotY(0)),
        Check([this] { EXPECT_EQ(cQVButtonSpot::kDisabled, ConfirmState()) << "an empty slot"; }),
        ClickIn<cLoadGameDialog>(kX, SlotY(2)),
        Check([&] {
            EXPECT_EQ(cQVButtonSpot::kNormal, ConfirmState());
            // A chosen slot draws red; after Cancel is pressed it drops back to dark red.
            EXPECT_EQ(0xFFFF0000u, colour(2));
        }),
        Checked<cLoadGameDialog>([&] {
            Down(kSlotCancelX, kSlotButtonY);
            EXPECT_EQ(cQVButtonSpot::kDisabled, ConfirmState()) << "Cancel clears the choice";
            EXPECT_EQ(0xFF800000u, colour(2));
            Up(kSlotCancelX, kSlotButtonY);
        }),
    });
    EXPECT_EQ(cLoadGameDialog::kCancel, dialog.DoModal());

    cLoadGameDialog enter(&m_screen);
    Script({ClickIn<cLoadGameDialog>(kX, SlotY(7)), TypeIn<cLoadGameDialog>("\r")});
    EXPECT_EQ(cLoadGameDialog::kLoad, enter.DoModal());
    // The chosen slot's file name is game, two digits and .crv.
    EXPECT_EQ("game07.crv", enter.GetFileName());

    cLoadGameDialog escape(&m_screen);
    Script({ClickIn<cLoadGameDialog>(kX, SlotY(2)), TypeIn<cLoadGameDialog>("\x1b")});
    EXPECT_EQ(cLoadGameDialog::kCancel, escape.DoModal());
}

// With no slot files, none of the eight slot clicks, Enter, or a click on Load enables Load or
// makes the dialog answer kLoad.
TEST_F(cSlotDialog, LoadWithoutFilesNeverEnablesLoad)
{
    cLoadGameDialog dialog(&m_screen);
    std::vector<tStep> steps;
    for (int slot = 0; slot < 8; ++slot)
        steps.push_back(ClickIn<cLoadGameDialog>(kX, SlotY(slot)));
    steps.push_back(TypeIn<cLoadGameDialog>("\r"));
    steps.push_back(ClickIn<cLoadGameDialog>(kSlotConfirmX, kSlotButtonY));
    steps.push_back(Check([this] { EXPECT_EQ(cQVButtonSpot::kDisabled, ConfirmState()); }));
    steps.push_back(ClickIn<cLoadGameDialog>(kSlotCancelX, kSlotButtonY));
    Script(steps);
    EXPECT_EQ(cLoadGameDialog::kCancel, dialog.DoModal());
    EXPECT_EQ(1, Clicks()) << "the disabled Load takes no press: only Cancel clicks";
}

// Slot files as bytes: every case runs over loose files and archive members.
class cSlotLabels : public cMenuTest
{
protected:
    // Runs FillSaveSlotList twice over a store holding only game03.crv, first as a loose file and
    // then as an archive member. Each pass must give eight entries with every other slot empty,
    // the two passes must agree on slot 3, and the second pass is returned.
    std::vector<std::string> Labels(const tBytes& slot3)
    {
        std::vector<std::string> labels;
        for (eStreamBehaviour behaviour : {eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember}) {
            // The files are set anew on each pass, so both passes start from the same bytes.
            m_factory.m_streams.m_files.files = {{"game03.crv", slot3}};
            m_factory.m_streams.m_files.behaviour = behaviour;
            std::vector<std::string> read;
            FillSaveSlotList(read);
            EXPECT_EQ(8u, read.size());
            for (int slot = 0; slot < 8; ++slot) {
                if (slot != 3) {
                    EXPECT_EQ("Empty Slot", read[slot]);
                }
            }
            if (!labels.empty()) {
                EXPECT_EQ(labels[3], read[3]) << "archive member";
            }
            labels = read;
        }
        return labels;
    }
    std::string Label(const tBytes& slot3) { return Labels(slot3)[3]; }

    // A file whose only record is VERS with one int, four bytes of data, which is where the "size
    // 4" labels come from.
    static tBytes Version()
    {
        tBytes file;
        AppendIntRecord(file, "VERS", {1});
        return file;
    }
    // A record header as written, whatever data follows.
    static void AppendHeader(tBytes& file, u32 length, const char* tag)
    {
        // The length comes first in four bytes, lowest first, then the tag's characters in reverse
        // order. So length 100 gives 100, 0, 0, 0, and "FNAM" is stored as M, A, N, F.
        const unsigned char header[8] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                         static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24),
                                         static_cast<unsigned char>(tag[3]), static_cast<unsigned char>(tag[2]),
                                         static_cast<unsigned char>(tag[1]), static_cast<unsigned char>(tag[0])};
        file.insert(file.end(), header, header + 8);
    }
};

// Whatever the list held is replaced: "left over" is gone and all eight entries read "Empty Slot".
TEST_F(cSlotLabels, NoFilesGiveEightEmptySlots)
{
    std::vector<std::string> labels = {"left over"};
    FillSaveSlotList(labels);
    EXPECT_EQ(std::vector<std::string>(8, "Empty Slot"), labels);
}

// The label is the FNAM data up to its first zero byte, so "Alpha" drops the trailing "xyz". NAME
// is not a label record. Without FNAM, the label is "size" and the data length of the first
// record, which is 0 for an empty file.
TEST_F(cSlotLabels, LabelRecordOrTheFirstRecordsSize)
{
    EXPECT_EQ("size 4", Label(Version())) << "no label record";

    tBytes labelled = Version();
    AppendRecord(labelled, "FNAM", {'A', 'l', 'p', 'h', 'a', 0, 'x', 'y', 'z'});
    AppendRecord(labelled, "NAME", {'B'});
    EXPECT_EQ("Alpha", Label(labelled));

    tBytes nameOnly;
    AppendRecord(nameOnly, "NAME", {'A', 'n', 'n', 'e'});
    EXPECT_EQ("size 4", Label(nameOnly));

    tBytes empty;
    EXPECT_EQ("size 0", Label(empty));
}

// A label length past the file's end is not read, whether it is 0xFFFFFFFF or 100 with 99 bytes
// left; the first record's size is shown instead. When that over-long record is itself the first,
// its size shows as 0.
TEST_F(cSlotLabels, LabelLengthsAreTrustedOnlyWithinTheFile)
{
    tBytes huge = Version();
    AppendHeader(huge, 0xFFFFFFFFu, "FNAM");
    huge.insert(huge.end(), {'A', 'b', 'c'});
    EXPECT_EQ("size 4", Label(huge));

    tBytes pastTheEnd = Version();
    AppendHeader(pastTheEnd, 100, "FNAM");
    pastTheEnd.insert(pastTheEnd.end(), 99, 'a');
    EXPECT_EQ("size 4", Label(pastTheEnd));

    tBytes firstHuge;
    AppendHeader(firstHuge, 0xFFFFFFFFu, "FNAM");
    EXPECT_EQ("size 0", Label(firstHuge));
}

// A 300-byte label is cut to its first 255 characters.
TEST_F(cSlotLabels, LongLabelsAreCutAtTypedLength)
{
    tBytes file = Version();
    AppendRecord(file, "FNAM", tBytes(300, 'q'));
    EXPECT_EQ(std::string(255, 'q'), Label(file));
}

// With before at 1000, the file holds VERS and 999 PADD records, so FNAM follows 1000 records and
// is found. At 1001 it follows 1001 records and is not found, which leaves the size of the two-int
// VERS record, 8.
TEST_F(cSlotLabels, AtMostAThousandRecordsAreSkipped)
{
    for (int before : {1000, 1001}) {
        tBytes file;
        AppendIntRecord(file, "VERS", {1, 2});
        for (int record = 1; record < before; ++record)
            AppendRecord(file, "PADD", {'p'});
        AppendRecord(file, "FNAM", {'F', 'a', 'r'});
        EXPECT_EQ(before == 1000 ? "Far" : "size 8", Label(file)) << before << " records before the label";
    }
}

} // namespace
