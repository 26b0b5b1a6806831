#pragma once
// The bridge screen: the game's permanent command interpreter. It draws the
// cockpit over the tactical view (eight panel buttons along the top, two
// cockpit panels below them), chooses panels, forwards panel clicks, turns
// the camera with the arrow keys, opens the in-game menu on Escape and turns
// a click on a sector of the tactical view into the inspected object and the
// course computer's target. It also owns the object inspector: a private
// scene with at most one model, its pipeline and material library, and the
// timed event that turns the model.
#include "framework/3d/QVMaterialLibrary.h"
#include "framework/3d/QVPipeline.h"
#include "framework/3d/QVScene.h"
#include "platform/IQVApplication.h"
#include "framework/gui/QVCommandInterpreter.h"
#include "game/model/GameScreens.h"

class cControlPanel;
class cQVButtonSpot;

class cBridgeScreen : public cQVCommandInterpreter, public cIQVApplicationEvent, public cIGameInspector
{
public:
    enum { kButtonCount = 8 };

    // Becomes the program's one bridge screen. The game application
    // registers it as a timed event (the inspector's turning).
    cBridgeScreen();
    // Deletes the buttons and panels; the last panel releases the shared
    // images, so the factory must still be up.
    ~cBridgeScreen() override;
    cBridgeScreen(const cBridgeScreen&) = delete;
    cBridgeScreen& operator=(const cBridgeScreen&) = delete;

    void OnMouseDown(int x, int y, unsigned buttons) override;
    void OnMouseMove(int x, int y, int dx, int dy, int dz, unsigned buttons) override;
    void OnChar(int character) override;
    void OnKeyHeld(int key) override;
    tHotSpotList* GetHotSpotList() override { return &m_spots; }

    // The four buttons from first (0 left side, 4 right side): the one with
    // the id selected, the others not.
    void SetPanelButtons(int first, int id);

    // The object inspector.
    void InspectObject(sSectorObject* object) override;
    sSectorObject* GetInspectedObject() const override { return m_inspected; }
    // The inspected model into the inspector's viewport of the back buffer.
    void RenderInspector();
    // Turns the model to the next step of the shared spin angle.
    void SpinInspectedModel();
    void Execute() override { SpinInspectedModel(); }

    // The pointer position of the last mouse movement, for the tactical
    // view's pick, and the sector it picked there ((-1, -1) for none).
    int GetPointerX() const { return m_pointerX; }
    int GetPointerY() const { return m_pointerY; }
    void SetHoveredSector(int x, int y);

    // Filled once at start-up with the inspector's models, light, viewport
    // and lens.
    cQVScene& GetInspectorScene() { return m_inspectorScene; }
    cQVPipeline& GetInspectorPipeline() { return m_inspectorPipeline; }
    cQVMaterialLibrary& GetInspectorMaterials() { return m_inspectorMaterials; }

    cControlPanel* GetLeftPanel() { return m_leftPanel; }
    cControlPanel* GetRightPanel() { return m_rightPanel; }
    cQVButtonSpot* GetPanelButton(int index) { return m_buttons[index]; }

    // The angle in degrees every inspected model turns to; shared by all
    // inspections and never reset.
    static int GetSpinAngle();

private:
    void MakeSpots();
    void DeleteSpots();
    void ChoosePanel(int id);

    int m_hoveredX = -1;
    int m_hoveredY = -1;
    int m_pointerX = -1;
    int m_pointerY = -1;
    tHotSpotList m_spots;
    cQVButtonSpot* m_buttons[kButtonCount] = {};
    cControlPanel* m_leftPanel = nullptr;
    cControlPanel* m_rightPanel = nullptr;
    cQVScene m_inspectorScene;
    cQVPipeline m_inspectorPipeline;
    cQVMaterialLibrary m_inspectorMaterials;
    sSectorObject* m_inspected = nullptr;
};

// The program's bridge screen, set by its constructor; the Computer panel
// renders the inspector through it.
extern cBridgeScreen* gBridgeScreen;

// a := b x a for 4 x 4 row-major matrices.
void MultiplyMatrix(float a[16], const float b[16]);
