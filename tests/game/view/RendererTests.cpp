// The grid, starfield and cursor renderers: picking through the game's own
// camera, the lines handed to the rasterizer, the cursor's pulse.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/view/TacticalFrame.h"
#include "game/view/ViewProjection.h"
#include "tests/game/view/ViewFixture.h"

namespace {

// Each test starts from quadrant (0, 0), built on a fixed seed with the resources loaded.
class Renderers : public cViewFixture
{
protected:
    Renderers()
    {
        SeedRandom(5);
        LoadResources();
        m_view.BuildQuadrantScene(0, 0);
    }

    // Where the camera of the given yaw shows a world point on the window.
    cQVVertex Project(int yaw, float x, float y, float z)
    {
        // Sets the camera as a frame would, then sends one world point through the game's pipeline
        // and the window projection.
        m_game.cameraYaw = yaw;
        SetupCamera(m_view, nullptr);
        const cQVVertex world(x, y, z, 1, 0, 0);
        cQVVertex eye, window;
        m_game.pipeline.TransformVertices(&world, &eye, 1);
        ProjectToWindow(m_game.pipeline, &eye, &window, 1);
        return window;
    }

    void Pick(int yaw, int mouseX, int mouseY)
    {
        m_game.cameraYaw = yaw;
        SetupCamera(m_view, nullptr);
        // The grid picks during Render, so the mouse is set first, and the log is cleared so that
        // only this render's calls are seen.
        m_view.GetGrid().SetMouse(mouseX, mouseY);
        m_rasterizer.m_calls.clear();
        m_game.scene.Render(&m_game.pipeline);
    }

    std::vector<sRasterizerCall> LinesIn(u32 colour)
    {
        std::vector<sRasterizerCall> lines;
        for (const sRasterizerCall& call : m_rasterizer.CallsOf("DrawLine"))
            if (call.vertices[0].colour == colour)
                lines.push_back(call);
        return lines;
    }
};

// The pointer at each sector's centre, as the camera shows it, picks that
// sector and puts the hover cursor on it.
TEST_F(Renderers, EachSectorCentrePicksItsCellAtEveryYaw)
{
    for (int yaw : {0, 90, 180, 270, 37})
        for (int column = 0; column < 8; ++column)
            for (int row = 0; row < 8; ++row) {
                SCOPED_TRACE(::testing::Message() << "yaw " << yaw << ", cell " << column << ", " << row);
                // A sector centre is 10 * index - 35 on the grid plane y = 0.
                const cQVVertex centre = Project(yaw, 10.0f * column - 35, 0, 10.0f * row - 35);
                // Truncating the projected centre to whole pixels still lands inside the cell at
                // every yaw tried.
                Pick(yaw, static_cast<int>(centre.x), static_cast<int>(centre.y));
                ASSERT_EQ(column, m_view.GetGrid().GetColumn());
                ASSERT_EQ(row, m_view.GetGrid().GetRow());
                cQVSceneObject* hover = m_view.GetHoverCursor();
                ASSERT_TRUE(hover->visible);
                const cQVVector at = hover->GetTransform().GetTranslation();
                EXPECT_EQ(10.0f * column - 35, at.x);
                // The hover cursor sits 0.1 above the grid plane.
                EXPECT_FLOAT_EQ(0.1f, at.y);
                EXPECT_EQ(10.0f * row - 35, at.z);
            }
}

TEST_F(Renderers, OutsideTheGridNothingIsPickedAndTheHoverCursorHides)
{
    // A first pick on the grid shows the cursor, so its hiding below is a change and not the
    // starting state.
    Pick(0, 330, 300);
    ASSERT_NE(-1, m_view.GetGrid().GetColumn());
    ASSERT_TRUE(m_view.GetHoverCursor()->visible);
    for (const auto& pointer : {std::make_pair(5, 5), std::make_pair(320, 470), std::make_pair(2, 300)}) {
        Pick(0, pointer.first, pointer.second);
        // Off the grid, at least one of column and row is -1.
        EXPECT_TRUE(m_view.GetGrid().GetColumn() == -1 || m_view.GetGrid().GetRow() == -1);
        EXPECT_FALSE(m_view.GetHoverCursor()->visible);
    }
}

// Sector (3, 3) lies just below and right of the window's middle at yaw 0.
TEST_F(Renderers, SectorThreeThreeLandsNearTheMiddleAtYawZero)
{
    // (-5, 0, -5) is the centre of sector (3, 3).
    const cQVVertex centre = Project(0, -5, 0, -5);
    EXPECT_NEAR(305, centre.x, 3);
    EXPECT_NEAR(303, centre.y, 3);
}

// Over a whole turn, what reaches the rasterizer is finite and fits 16 bits,
// and every star in front of the near plane is drawn as a white dash.
TEST_F(Renderers, EveryLineEndIsOnTheWindowsScaleAndEveryVisibleStarIsDrawn)
{
    const u32 white = MakeColor(255, 255, 255, 255);
    // Instance 3 is the star mesh here; each of its vertices is one star.
    const std::vector<cQVVertex>& stars = Instances()[3]->GetMesh()->GetVertices();
    int behind = 0;
    for (int yaw = 0; yaw < 360; ++yaw) {
        Pick(yaw, 320, 300);
        for (const sRasterizerCall& line : m_rasterizer.CallsOf("DrawLine"))
            for (const cQVVertex& end : line.vertices) {
                ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z)) << yaw;
                ASSERT_LE(std::fabs(end.x), 32767.0f) << yaw;
                ASSERT_LE(std::fabs(end.y), 32767.0f) << yaw;
            }
        int inFront = 0;
        for (const cQVVertex& star : stars) {
            cQVVertex eye;
            m_game.pipeline.TransformVertices(&star, &eye, 1);
            // A star counts as in front only when its eye-space depth is beyond 3; a star at
            // exactly 3 is not drawn.
            inFront += -eye.z > 3.0f;
        }
        behind += 400 - inFront;
        const std::vector<sRasterizerCall> dashes = LinesIn(white);
        // Dashes are picked out by their white colour, and each spans one pixel in x.
        ASSERT_EQ(static_cast<size_t>(inFront), dashes.size()) << yaw;
        for (const sRasterizerCall& dash : dashes)
            ASSERT_EQ(dash.vertices[0].x + 1.0f, dash.vertices[1].x);
    }
    EXPECT_GT(behind, 0) << "some stars lie behind the eye at some yaw";
}

// A grid in the plane z = -32 of eye space, where the projection lands on
// whole pixels: columns at x = 160 + 40i, rows at y = 60 + 45i.
class SyntheticGrid : public Renderers
{
protected:
    SyntheticGrid()
    {
        // At depth 32, x = -16 projects to 3 * -16 / 32 = -1.5 on a near plane 6 wide, a quarter
        // from the left, which is pixel 160. Each 4 units adds 40 pixels across and 45 down,
        // starting from row 60 at y = 16.
        m_game.pipeline.SetViewport(0, 0, 640, 480);
        m_game.pipeline.SetFrustum(-3, 3, -2, 2, 3, 1200);
        // Points 0 to 8 and 9 to 17 are the top and bottom ends of the nine column lines; 18 to 26
        // and 27 to 35 are the left and right ends of the nine row lines.
        for (int i = 0; i < 9; ++i) {
            const float x = -16.0f + 4 * i, y = 16.0f - 4 * i;
            m_eye[i] = cQVVertex(x, 16, -32, 1, 0, 0);
            m_eye[9 + i] = cQVVertex(x, -16, -32, 1, 0, 0);
            m_eye[18 + i] = cQVVertex(-16, y, -32, 1, 0, 0);
            m_eye[27 + i] = cQVVertex(16, y, -32, 1, 0, 0);
        }
        m_eye[36] = cQVVertex(0, 0, 1000, 1, 0, 0); // beyond the 36 the grid takes
    }

    void Draw(int x, int y)
    {
        m_rasterizer.m_calls.clear();
        m_view.GetGrid().SetMouse(x, y);
        // Draws the grid straight from these eye-space points, skipping the scene and its camera.
        m_view.GetGrid().Draw(m_view.GetHoverCursor(), &m_rasterizer, &m_game.pipeline, &m_eye, 37);
    }

    std::vector<cQVVertex> m_eye = std::vector<cQVVertex>(37);
};

TEST_F(SyntheticGrid, DrawsEighteenGreenLinesAndPicksBetweenThem)
{
    // (281, 286) is in column 3, between x 280 and 320, and in row 5, between y 285 and 330.
    Draw(281, 286);
    EXPECT_EQ(3, m_view.GetGrid().GetColumn());
    EXPECT_EQ(5, m_view.GetGrid().GetRow());
    const cQVVector at = m_view.GetHoverCursor()->GetTransform().GetTranslation();
    EXPECT_EQ(-5.0f, at.x);
    EXPECT_FLOAT_EQ(0.1f, at.y);
    // Column 3, row 5 is sector centre (-5, 15).
    EXPECT_EQ(15.0f, at.z);

    const std::vector<sRasterizerCall> lines = m_rasterizer.CallsOf("DrawLine");
    ASSERT_EQ(18u, lines.size());
    EXPECT_EQ(MakeColor(0, 255, 0, 255), lines[0].vertices[1].colour);
    EXPECT_EQ(160.0f, lines[0].vertices[0].x);
    // Lines alternate between columns and rows, so the second line is row 0 at y 60.
    EXPECT_EQ(60.0f, lines[1].vertices[0].y) << "columns and rows alternate";
    EXPECT_EQ((std::vector<int>{kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA}),
              m_rasterizer.CallsOf("SetBlendMode")[0].args);
    EXPECT_EQ(1u, m_rasterizer.CallsOf("BeginScene").size());
}

TEST_F(SyntheticGrid, APointerOnALineOrOutsidePicksNoCell)
{
    const struct
    {
        int x, y, column, row;
    } cases[] = {{280, 286, -1, 5}, {281, 285, 3, -1}, {100, 286, -1, 5}, {281, 500, 3, -1}, {500, 20, -1, -1}};
    for (const auto& c : cases) {
        Draw(c.x, c.y);
        EXPECT_EQ(c.column, m_view.GetGrid().GetColumn()) << c.x << ", " << c.y;
        EXPECT_EQ(c.row, m_view.GetGrid().GetRow()) << c.x << ", " << c.y;
        EXPECT_FALSE(m_view.GetHoverCursor()->visible);
    }
}

TEST_F(SyntheticGrid, LinesReachingBehindTheEyeAreLeftOut)
{
    m_eye[4].z = 2.0f;  // column line 4 ends behind the eye
    m_eye[22].z = -3.0f; // row line 4 ends on the near plane
    Draw(281, 286);
    // Each of the two lines is dropped whole rather than clipped, leaving 18 - 2.
    EXPECT_EQ(16u, m_rasterizer.CallsOf("DrawLine").size());
}

// Each box drawn moves the pulse one step; the ends are shown twice.
TEST_F(Renderers, CursorsPulseRedAndBlue)
{
    cQVSceneObject* hover = m_view.GetHoverCursor();
    cQVSceneObject* target = m_view.GetTargetCursor();
    m_game.cameraYaw = 0;
    SetupCamera(m_view, nullptr);
    std::vector<cQVVertex> eye(8);
    const std::vector<cQVVertex>& box = hover->GetMesh()->GetVertices();
    m_game.pipeline.TransformVertices(box.data(), eye.data(), 8);
    // The pulse climbs by 16 from 144 to 240, shows 240 twice, falls to 128, shows 128 twice and
    // climbs again.
    const int expected[] = {144, 160, 176, 192, 208, 224, 240, 240, 224, 208, 192, 176, 160, 144, 128, 128, 144};
    cCursorRenderer& renderer = *static_cast<cCursorRenderer*>(hover->GetRenderer());
    for (int i = 0; i < 17; ++i) {
        m_rasterizer.m_calls.clear();
        // The hover and target cursors share one renderer, so the pulse steps on every draw,
        // whichever cursor it is.
        cQVSceneObject* drawn = i % 2 ? target : hover;
        renderer.Draw(drawn, &m_rasterizer, &m_game.pipeline, &eye, 8);
        ASSERT_EQ(expected[i], renderer.GetPulse()) << i;
        const std::vector<sRasterizerCall> lines = m_rasterizer.CallsOf("DrawLine");
        // The twelve edges of a box with eight corners.
        ASSERT_EQ(12u, lines.size());
        // The hover cursor is red and the target cursor blue, both at the pulse's level.
        const u32 colour = i % 2 ? MakeColor(0, 0, expected[i], 255) : MakeColor(expected[i], 0, 0, 255);
        EXPECT_EQ(colour, lines[0].vertices[0].colour);
        EXPECT_TRUE(m_rasterizer.CallsOf("SetBlendMode").empty());
    }
}

} // namespace
