/*
 * Checks what the bridge screen's inspector does with a picked sector object: the text lines it
 * gives the right panel, the one model it puts into the inspector scene, where that model stands,
 * how it turns and how it is rendered. The fixture adds twelve keyed square meshes to the scene
 * and gives the pipeline a fixed viewport and frustum, so tests can compare mesh pointers and
 * screen bounds. InspectObject sets the lines, the model and the model-view matrix; Execute and
 * SpinInspectedModel turn the model; RenderInspector draws it. A last test checks the order in
 * which MultiplyMatrix multiplies.
 */
#include <cmath>
#include <memory>

#include "game/bridge/BridgeScreen.h"
#include "game/bridge/ControlPanel.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

// The model keys, in the order in which the fixture's meshes are built. Mesh maps a key back to
// its mesh through this same order.
const char* const kKeys[] = {"BASE",      "TYPE 1 PLANET", "TYPE 1 STAR", "DEAD WORLD", "GAS GIANT",  "SHIP",
                             "SHIP SHIELD", "BERG CUBE",   "BERG WORLD",  "RED GIANT",  "BLACK HOLE", "WHITE DWARF"};

// A unit square facing the viewer, drawn with both windings so that one of
// them survives back-face culling.
void BuildSquare(cQVObject3d& mesh)
{
    mesh.GetVertices() = {cQVVertex(-1, -1, 0, 1, 0, 0), cQVVertex(1, -1, 0, 1, 0, 0), cQVVertex(1, 1, 0, 1, 0, 0),
                          cQVVertex(-1, 1, 0, 1, 0, 0)};
    mesh.GetPolygons().resize(2);
    mesh.GetPolygons()[0].vertexIndices = {0, 1, 2, 3};
    mesh.GetPolygons()[1].vertexIndices = {3, 2, 1, 0};
}

class PickedObjectView : public cBridgeFixture
{
protected:
    PickedObjectView()
    {
        // What the start-up's resource loading gives the inspector.
        for (int i = 0; i < 12; ++i) {
            // Each key gets its own mesh, so a test can tell by pointer which model was chosen.
            BuildSquare(m_meshes[i]);
            m_bridge.GetInspectorScene().AddModel(kKeys[i], &m_meshes[i], nullptr);
        }
        m_bridge.GetInspectorScene().SetRasterizer(&m_window.m_rasterizer);
        cQVPipeline& pipeline = m_bridge.GetInspectorPipeline();
        pipeline.SetViewport(493, 37, 138, 178);
        pipeline.SetFrustum(-1.6f, 1.6f, -2.0f, 2.0f, 3.0f, 1200.0f);
    }

    // A linear search over the twelve keys that returns null for a key not in the list.
    const cQVObject3d* Mesh(const char* key) const
    {
        for (int i = 0; i < 12; ++i) {
            if (std::string(kKeys[i]) == key)
                return &m_meshes[i];
        }
        return nullptr;
    }
    std::list<cQVSceneObject>& Models() { return m_bridge.GetInspectorScene().GetObjects(); }
    const tInspectorLines& Lines() { return m_bridge.GetRightPanel()->GetInspectorLines(); }

    // Declared before m_bridge, so the meshes are destroyed after the bridge whose scene points at
    // them.
    cQVObject3d m_meshes[12];
    cBridgeScreen m_bridge;
};

struct sInspectCase
{
    int type, subtype, value;
    const char* model; // null: nothing shown
    // h and z place the model: it stands at (0, -h, z - 3), and the view moves by (z + 1) / 2 on
    // y.
    float h, z;
    tInspectorLines lines;
};

TEST_F(PickedObjectView, EveryKindOfObjectShowsItsLinesAndModel)
{
    // Cube status goes by value: above 200 is Intact, 101 to 200 is Damaged, and 100 or below is
    // Critical. Inhabited values 0 to 2 name a status, while 3, like gas giant -1, leaves
    // "Status:" with nothing under it. A station is Friendly only at value 1.
    const sInspectCase cases[] = {
        {Cube, 0, 201, "BERG CUBE", 4.0f, -15, {"Collective Cube", "Status:", "Intact"}},
        {Cube, 0, 200, "BERG CUBE", 4.0f, -15, {"Collective Cube", "Status:", "Damaged"}},
        {Cube, 0, 101, "BERG CUBE", 4.0f, -15, {"Collective Cube", "Status:", "Damaged"}},
        {Cube, 0, 100, "BERG CUBE", 4.0f, -15, {"Collective Cube", "Status:", "Critical"}},
        {Planet, Inhabited, 0, "TYPE 1 PLANET", 1.5f, -10, {"Inhabited World", "Status:", "Primitive"}},
        {Planet, Inhabited, 1, "TYPE 1 PLANET", 1.5f, -10, {"Inhabited World", "Status:", "Hostile"}},
        {Planet, Inhabited, 2, "TYPE 1 PLANET", 1.5f, -10, {"Inhabited World", "Status:", "Friendly"}},
        {Planet, Inhabited, 3, "TYPE 1 PLANET", 1.5f, -10, {"Inhabited World", "Status:"}},
        {Planet, DeadWorld, 0, "DEAD WORLD", 1.5f, -10, {"Dead World"}},
        {Planet, GasGiant, 0, "GAS GIANT", 1.5f, -10, {"Gas Giant", "Status:", "Cold"}},
        {Planet, GasGiant, 1, "GAS GIANT", 1.5f, -10, {"Gas Giant", "Status:", "Brown Dwarf"}},
        {Planet, GasGiant, 2, "GAS GIANT", 1.5f, -10, {"Gas Giant", "Status:", "Substellar Body"}},
        {Planet, GasGiant, -1, "GAS GIANT", 1.5f, -10, {"Gas Giant", "Status:"}},
        {Planet, Cyberworld, 0, "BERG WORLD", 1.5f, -10, {"Cyberworld", "Status:", "Assimilated"}},
        {Star, YellowSun, 0, "TYPE 1 STAR", 1.5f, -10, {"Stellar Body", "Type:", "Yellow Sun"}},
        {Star, RedGiant, 0, "RED GIANT", 1.5f, -10, {"Stellar Body", "Type:", "Red Giant"}},
        {Star, WhiteDwarf, 0, "WHITE DWARF", 1.5f, -10, {"Stellar Body", "Type:", "White Dwarf"}},
        {Star, BlackHole, 0, "BLACK HOLE", 1.5f, -10, {"Stellar Body", "Type:", "Black Hole"}},
        {Station, 0, 1, "BASE", 3.0f, -13, {"Space Station", "Friendly"}},
        {Station, 0, 0, "BASE", 3.0f, -13, {"Space Station", "Hostile"}},
        {Station, 0, 2, "BASE", 3.0f, -13, {"Space Station", "Hostile"}},
        {PlayerShip, 0, 0, "SHIP", 2.0f, -15, {"Starship"}},
        {Planet, 4, 0, nullptr, 0, 0, {}},
        {Star, 4, 0, nullptr, 0, 0, {}},
        {NoObject, 0, 0, nullptr, 0, 0, {}},
        {0, 0, 0, nullptr, 0, 0, {}},
    };
    for (const sInspectCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.subtype) + " " + std::to_string(c.value));
        // Something shown before is always cleared first.
        sSectorObject cube;
        cube.type = Cube;
        m_bridge.InspectObject(&cube);
        sSectorObject object;
        object.type = c.type;
        object.subtype = c.subtype;
        object.value = c.value;
        m_bridge.InspectObject(&object);
        // Even an object that gives no lines and no model is recorded as the inspected one.
        EXPECT_EQ(&object, m_bridge.GetInspectedObject());
        if (!c.model) {
            EXPECT_TRUE(Lines().empty());
            EXPECT_TRUE(Models().empty());
            continue;
        }
        tInspectorLines lines = c.lines;
        // Every shown object's lines begin with "Object Type:".
        lines.insert(lines.begin(), "Object Type:");
        EXPECT_EQ(lines, Lines());
        ASSERT_EQ(1u, Models().size());
        EXPECT_EQ(Mesh(c.model), Models().front().GetMesh());
        // Traced for the cube: h 4 and z -15 put it at (0, -4, -18).
        const cQVVector at = Models().front().GetTransform().GetTranslation();
        EXPECT_EQ(0.0f, at.x);
        EXPECT_EQ(-c.h, at.y);
        EXPECT_EQ(c.z - 3.0f, at.z);

        // The view first moves by (z + 1) / 2 on y, which is -7 for the cube, and then tilts about
        // x.
        cQVTransform view;
        view.Translate(0.0f, (c.z + 1.0f) * 0.5f, 0.0f);
        view.RotateX(0.628318f);
        float expected[16], actual[16];
        view.CopyMatrix(expected);
        m_bridge.GetInspectorPipeline().GetTop(cQVPipeline::kModelView).CopyMatrix(actual);
        for (int i = 0; i < 16; ++i)
            EXPECT_FLOAT_EQ(expected[i], actual[i]) << "element " << i;
    }
}

TEST_F(PickedObjectView, NothingInspectedClearsTextAndModel)
{
    sSectorObject cube;
    cube.type = Cube;
    m_bridge.InspectObject(&cube);
    m_bridge.InspectObject(nullptr);
    EXPECT_EQ(nullptr, m_bridge.GetInspectedObject());
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Models().empty());
    m_bridge.RenderInspector();
    EXPECT_TRUE(m_window.m_rasterizer.m_calls.empty());
}

TEST_F(PickedObjectView, TheModelTurnsAbsolutelyAndKeepsItsPlace)
{
    sSectorObject cube;
    cube.type = Cube;
    m_bridge.InspectObject(&cube);
    // Whatever orientation the model had, the turn replaces it.
    Models().front().GetTransform().RotateZ(0.3f);
    const int start = cBridgeScreen::GetSpinAngle();
    for (int tick = 0; tick < 7; ++tick)
        m_bridge.Execute();
    // Seven ticks at 6 degrees each. The angle is static and shared, so the test starts from its
    // current value and wraps at 360.
    const int angle = (start + 42) % 360;
    EXPECT_EQ(angle, cBridgeScreen::GetSpinAngle());

    // The matrix holds a turn about y by the negative angle in radians, with the rotation in its
    // top-left 3 by 3. The model's place (0, -4, -18) sits in elements 12 to 14.
    const float a = -(angle * 0.01745328f);
    float m[16];
    Models().front().GetTransform().CopyMatrix(m);
    const float rotation[9] = {std::cos(a), 0, std::sin(a), 0, 1, 0, -std::sin(a), 0, std::cos(a)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(rotation[3 * row + column], m[4 * row + column], 1e-6) << row << ", " << column;
    }
    EXPECT_EQ((std::vector<float>{0, 0, 0, 0, -4, -18, 1}), (std::vector<float>{m[3], m[7], m[11], m[12], m[13],
                                                                                  m[14], m[15]}));

    // Without a model the shared angle still goes on.
    m_bridge.InspectObject(nullptr);
    m_bridge.SpinInspectedModel();
    EXPECT_EQ((angle + 6) % 360, cBridgeScreen::GetSpinAngle());
}

TEST_F(PickedObjectView, TheModelIsRenderedIntoTheInspectorViewport)
{
    m_ship.header.type = PlayerShip;
    m_bridge.InspectObject(&m_ship.header);
    m_bridge.RenderInspector();
    const std::vector<sRasterizerCall> polygons = m_window.m_rasterizer.CallsOf("DrawPolygon");
    // One polygon is drawn, and each of its vertices lands within the 138 by 178 viewport at (493,
    // 37).
    ASSERT_EQ(1u, polygons.size());
    for (const cQVVertex& v : polygons[0].vertices) {
        EXPECT_GE(v.x, 493.0f);
        EXPECT_LE(v.x, 493.0f + 138.0f);
        EXPECT_GE(v.y, 37.0f);
        EXPECT_LE(v.y, 37.0f + 178.0f);
    }
    EXPECT_EQ("BeginScene", m_window.m_rasterizer.Names().front());
    EXPECT_EQ("EndScene", m_window.m_rasterizer.Names().back());
    // The model-view stack is back at level 0 after rendering.
    EXPECT_EQ(0, m_bridge.GetInspectorPipeline().GetLevel(cQVPipeline::kModelView));

    // The Computer panel draws it over its background, under the text.
    m_window.m_rasterizer.m_calls.clear();
    m_ship.computer = 100;
    // After the key '7', drawing the right panel renders the model once more.
    m_bridge.OnChar('7');
    m_bridge.GetRightPanel()->Draw(&m_window);
    EXPECT_EQ(1u, m_window.m_rasterizer.CallsOf("DrawPolygon").size());
}

TEST(MultiplyMatrix, MultipliesFromTheLeft)
{
    // a = I + 2 E01 and b = I + 3 E10: b x a = I + 2 E01 + 3 E10 + 6 E11,
    // while a x b would put the 6 at E00.
    float a[16] = {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float b[16] = {1, 0, 0, 0, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The product b × a is written back into a.
    MultiplyMatrix(a, b);
    EXPECT_EQ((std::vector<float>{1, 2, 0, 0, 3, 7, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), std::vector<float>(a, a + 16));
}

} // namespace
