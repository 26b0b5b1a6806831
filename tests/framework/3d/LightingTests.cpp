/*
 * Tests cQVScene::ComputeLighting on vertex 0, at the origin of a one-triangle mesh. Each test
 * runs once per packed colour layout through PerPackedLayout. The fixture starts with a black
 * scene ambient, sets the four material colours and splits them, and appends lights to the scene's
 * list. Expected values follow 8-bit arithmetic: a product of two channels is shifted right by 8,
 * so (255 x 255) >> 8 = 254. It is then scaled by angle and attenuation, truncated, and clamped to
 * 255 on each channel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "framework/3d/QVScene.h"
#include "tests/framework/3d/PackedLayouts.h"

namespace {

cQVVertex Normal(float x, float y, float z)
{
    return cQVVertex(x, y, z, 1, 0, 0, 0);
}

std::array<unsigned, 4> Channels(u32 colour)
{
    // Masking each channel to its low 8 bits gives one byte per channel whatever the layout.
    return {GetRed(colour) & 255u, GetGreen(colour) & 255u, GetBlue(colour) & 255u, GetAlpha(colour) & 255u};
}

// One vertex at the origin of its mesh, one face, and a scene around it.
class Lighting : public PerPackedLayout
{
protected:
    void SetUp() override
    {
        PerPackedLayout::SetUp();
        m_mesh.GetVertices() = {cQVVertex(0, 0, 0, 1, 0, 0, 0), cQVVertex(1, 0, 0, 1, 0, 0, 0),
                                cQVVertex(0, 1, 0, 1, 0, 0, 0)};
        m_mesh.GetPolygons().resize(1);
        m_mesh.GetPolygons()[0].vertexIndices = {0, 1, 2};
        m_scene.AddModel("M", &m_mesh, nullptr);
        m_object = m_scene.CreateObject("M");
        m_scene.SetAmbient(MakeColor(0, 0, 0, 0));
    }
    void SetMaterial(u32 ambient, u32 diffuse, u32 specular, u32 emissive)
    {
        cQVMaterial& m = m_mesh.GetPolygons()[0].material;
        m.colors[0] = ambient;
        m.colors[1] = diffuse;
        m.colors[2] = specular;
        m.colors[3] = emissive;
        // Splits after all four colours are set, so the per-channel values match them.
        m.SplitColors();
    }
    cQVLight& AddLight(cQVVector position, u32 diffuse, u32 specular, int type, float constant = 1,
                       float linear = 0, float quadratic = 0)
    {
        // The constructor takes the light type last, after the attenuation terms, unlike
        // AddLight's parameter order.
        m_scene.GetLights().emplace_back(position, diffuse, specular, constant, linear, quadratic, type);
        return m_scene.GetLights().back();
    }
    // The normal is passed separately, and the vertex defaults to 0 at the origin.
    u32 Light(const cQVVertex& normal, int vertex = 0) { return m_scene.ComputeLighting(*m_object, vertex, normal); }

    cQVObject3d m_mesh;
    cQVScene m_scene;
    cQVSceneObject* m_object = nullptr;
};

TEST_P(Lighting, EmissiveOnlyMaterialIsReturnedUnchanged)
{
    const u32 emissive = MakeColor(1, 2, 3, 4);
    SetMaterial(0, 0, 0, emissive);
    AddLight(cQVVector(0, 0, 1), MakeColor(255, 255, 255, 255), MakeColor(255, 255, 255, 255), cQVLight::kPoint);
    m_scene.SetAmbient(MakeColor(255, 255, 255, 255));
    // With white light and a white ambient, the zero ambient, diffuse and specular colours add
    // nothing to the emissive colour.
    EXPECT_EQ(emissive, Light(Normal(0, 0, 1)));
}

TEST_P(Lighting, AmbientIsScaledByTheScenesAmbient)
{
    m_scene.SetAmbient(MakeColor(92, 92, 92, 255));
    SetMaterial(MakeColor(255, 255, 255, 255), 0, 0, 0);
    // (255 x 92) >> 8 = 91 for the colour channels, and alpha gives (255 x 255) >> 8 = 254.
    EXPECT_EQ(MakeColor(91, 91, 91, 254), Light(Normal(0, 0, 1)));
    // A default light is black and adds nothing.
    m_scene.GetLights().emplace_back();
    SetMaterial(MakeColor(255, 255, 255, 255), MakeColor(255, 255, 255, 255), MakeColor(255, 255, 255, 255), 0);
    // The diffuse and specular colours are now white, but the black light still adds nothing.
    EXPECT_EQ(MakeColor(91, 91, 91, 254), Light(Normal(0, 1, 0)));
}

TEST_P(Lighting, PointLightIsAttenuatedByDistance)
{
    const u32 white = MakeColor(255, 255, 255, 255);
    SetMaterial(0, white, 0, 0);
    // 10 away along -z from the vertex: the light travels along +z to it.
    AddLight(cQVVector(0, 0, -10), white, 0, cQVLight::kPoint, 1.0f, 0.0f, 0.00125f);
    // ((255 x 255) >> 8) x (1 / 1.125) = 254 x 0.888... = 225.8
    EXPECT_EQ(MakeColor(225, 225, 225, 225), Light(Normal(0, 0, 1)));
    // Facing away: no diffuse term.
    EXPECT_EQ(MakeColor(0, 0, 0, 0), Light(Normal(0, 0, -1)));
}

TEST_P(Lighting, ADefaultLightMadeAPointLightIsNotAttenuated)
{
    const u32 white = MakeColor(255, 255, 255, 255);
    SetMaterial(0, white, 0, 0);
    cQVLight light;
    light.SetType(cQVLight::kPoint);
    light.SetPosition(cQVVector(0, 0, -100));
    light.SetColors(white, 0);
    m_scene.GetLights().push_back(light);
    // At distance 100, the result still has the unattenuated 254.
    EXPECT_EQ(MakeColor(254, 254, 254, 254), Light(Normal(0, 0, 1)));
}

TEST_P(Lighting, SpecularCountsWhereDiffuseDoesNot)
{
    const u32 white = MakeColor(255, 255, 255, 255);
    SetMaterial(0, white, white, 0);
    // A directional light at (1, 0, 0).
    AddLight(cQVVector(1, 0, 0), white, white, cQVLight::kDirectional);
    // N . L = -0.5, N . H = 0.2588: ((255 x 255) >> 8) x 0.2588 = 65.7
    const std::array<unsigned, 4> c = Channels(Light(Normal(-0.5f, 0, 0.8660254f)));
    for (unsigned channel : c)
        EXPECT_EQ(65u, channel);
}

TEST_P(Lighting, BlackLightColoursAddNoTerm)
{
    const u32 white = MakeColor(255, 255, 255, 255);
    SetMaterial(0, white, white, MakeColor(5, 5, 5, 5));
    // The light faces the normal head-on, yet black colours add no diffuse or specular term.
    AddLight(cQVVector(0, 0, 1), 0, 0, cQVLight::kDirectional);
    EXPECT_EQ(MakeColor(5, 5, 5, 5), Light(Normal(0, 0, 1)));
}

TEST_P(Lighting, EachChannelClampsOnItsOwn)
{
    SetMaterial(0, MakeColor(101, 101, 101, 101), 0, MakeColor(200, 10, 0, 0));
    AddLight(cQVVector(0, 0, 1), MakeColor(255, 255, 255, 255), 0, cQVLight::kDirectional);
    // (255 x 101) >> 8 = 100 added to each channel.
    EXPECT_EQ(MakeColor(255, 110, 100, 100), Light(Normal(0, 0, 1)));
}

TEST_P(Lighting, ThePointLightSeesTheTranslatedButUnrotatedPosition)
{
    const u32 white = MakeColor(255, 255, 255, 255);
    SetMaterial(0, white, 0, 0);
    AddLight(cQVVector(5, 0, 0), white, 0, cQVLight::kPoint);
    cQVSceneObject* turned = m_scene.CreateObject("M");
    for (cQVSceneObject* object : {m_object, turned})
        object->GetTransform().Translate(6, 0, 0);
    // Rotating would move vertex 1 off the x axis; equal results show that only the translation
    // places the vertex.
    turned->GetTransform().RotateY(1.0f);
    // Vertex 1 is (1, 0, 0): with the translation at (7, 0, 0), L = (1, 0, 0)
    // for both objects, rotation or not.
    const u32 lit = m_scene.ComputeLighting(*m_object, 1, Normal(1, 0, 0));
    EXPECT_EQ(MakeColor(254, 254, 254, 254), lit);
    EXPECT_EQ(lit, m_scene.ComputeLighting(*turned, 1, Normal(1, 0, 0)));
}

TEST_P(Lighting, InsaneLightsNeitherOverflowNorPoisonTheColour)
{
    const u32 white = MakeColor(255, 255, 255, 255);
    const u32 base = MakeColor(7, 8, 9, 10);
    SetMaterial(0, white, white, base);
    // At the vertex itself: skipped.
    AddLight(cQVVector(0, 0, 0), white, white, cQVLight::kPoint);
    EXPECT_EQ(base, Light(Normal(0, 0, 1)));
    // Not-a-number attenuation: no term.
    AddLight(cQVVector(0, 0, -1), white, white, cQVLight::kPoint, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(base, Light(Normal(0, 0, 1)));
    // Far beyond float range: no term.
    AddLight(cQVVector(0, 0, -1e30f), white, white, cQVLight::kPoint);
    EXPECT_EQ(base, Light(Normal(0, 0, 1)));
    // Infinite attenuation factor: saturates.
    AddLight(cQVVector(0, 0, -1), white, 0, cQVLight::kPoint, 0.0f);
    EXPECT_EQ(white, Light(Normal(0, 0, 1)));
}

TEST_P(Lighting, TheOrderOfTheLightsDoesNotMatter)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_int_distribution<int> byte(0, 255);
    auto colour = [&] { return MakeColor(byte(random), byte(random), byte(random), byte(random)); };
    for (int round = 0; round < 300; ++round) {
        m_scene.GetLights().clear();
        // Emissive red and green stay below 64.
        SetMaterial(colour(), colour(), colour(), MakeColor(byte(random) / 4, byte(random) / 4, 0, 0));
        m_scene.SetAmbient(colour());
        // Between 2 and 8 lights, with every third light directional.
        const int lights = 2 + round % 7;
        for (int i = 0; i < lights; ++i)
            AddLight(cQVVector(20 * unit(random), 20 * unit(random), 20 * unit(random)), colour(), colour(),
                     i % 3 == 0 ? cQVLight::kDirectional : cQVLight::kPoint, 1, 0.01f * (unit(random) + 1),
                     0.001f * (unit(random) + 1));
        cQVVertex normal = Normal(unit(random), unit(random), unit(random));
        Normalize(normal, normal);
        const u32 expected = Light(normal);
        std::vector<cQVLight> order(m_scene.GetLights().begin(), m_scene.GetLights().end());
        for (int shuffle = 0; shuffle < 5; ++shuffle) {
            std::shuffle(order.begin(), order.end(), random);
            m_scene.GetLights().assign(order.begin(), order.end());
            // Demands exact equality, so any order-dependent rounding or early clamping in the sum
            // of light terms would fail.
            ASSERT_EQ(expected, Light(normal)) << "round " << round;
        }
    }
}

// Runs the suite once per packed layout, each named by LayoutName.
INSTANTIATE_TEST_SUITE_P(Drivers, Lighting, ::testing::ValuesIn(kPackedLayouts), LayoutName);

} // namespace
