/*
 * Fills models from code. It makes star positions from the program's random numbers, the grid and
 * cursor-box points, textured radial fans and single debris triangles, each appended to the
 * builder's current target, and radial normals for spherical models. The polygons here index
 * vertices and texture coordinates from 0, so each build expects an empty target. The scene loader
 * provides one by aiming the builder at a fresh model before every build.
 */
#include "game/view/ProceduralObjectBuilder.h"

#include <cmath>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "platform/IQVRasterizer.h"

namespace {

cQVVertex StarPosition()
{
    // The random numbers go into separate constants first so that x, y and z take them in a fixed
    // order; C++ leaves the order of evaluating function arguments unspecified.
    const int r1 = Random(), r2 = Random(), r3 = Random();
    return cQVVertex(static_cast<float>(r1 % 240 - 120), static_cast<float>(r2 % 60 - 30),
                     static_cast<float>(r3 % 240 - 120), 1.0f, 0.0f, 0.0f, 0);
}

} // namespace

void ScatterStars(cQVObject3d& starfield)
{
    // Positions are overwritten in place, so the number of stars stays as it was.
    for (cQVVertex& position : starfield.GetVertices())
        position = StarPosition();
}

void cProceduralObjectBuilder::AddPoint(float x, float y, float z, u32 colour)
{
    m_target->GetVertices().emplace_back(x, y, z, 1.0f, 0.0f, 0.0f, colour);
}

void cProceduralObjectBuilder::BuildStarfield()
{
    for (int i = 0; i < kStarCount; ++i)
        m_target->GetVertices().push_back(StarPosition());
}

void cProceduralObjectBuilder::BuildGrid()
{
    // Four runs of nine points give 36. For example, k = -20 is point 2, (-20, 0, -40), and point
    // 11, (-20, 0, 40): the two ends of one line.
    for (int run = 0; run < 4; ++run)
        for (int k = -40; k <= 40; k += 10) {
            const float line = static_cast<float>(k);
            switch (run) {
            case 0: AddPoint(line, 0, -40); break;
            case 1: AddPoint(line, 0, 40); break;
            case 2: AddPoint(-40, 0, line); break;
            default: AddPoint(40, 0, line); break;
            }
        }
}

void cProceduralObjectBuilder::BuildCursorBox()
{
    for (float height : {0.0f, 10.0f}) {
        AddPoint(-5, height, 5);
        AddPoint(5, height, 5);
        AddPoint(5, height, -5);
        AddPoint(-5, height, -5);
    }
}

void cProceduralObjectBuilder::BuildRadialFan(cIQVRasterizer* rasterizer, const char* bitmap, float halfSize)
{
    const float s = halfSize;
    // The centre is opaque and the corners have alpha 0, so the fan fades towards its edge.
    const u32 centre = MakeColor(255, 255, 255, 255), corner = MakeColor(255, 255, 255, 0);
    const struct
    {
        float x, z, u, v;
        u32 colour;
    } points[5] = {{0, 0, 0.5f, 0.5f, centre}, {-s, s, 0, 0, corner}, {s, s, 1, 0, corner},
                   {s, -s, 1, 1, corner},      {-s, -s, 0, 1, corner}};
    for (const auto& p : points) {
        AddPoint(p.x, 0, p.z, p.colour);
        // Each point gets one texture coordinate, which lets the triangles reuse their vertex
        // indices as texture-coordinate indices.
        m_target->GetTexCoords().push_back({p.u, p.v});
    }

    cQVMaterial material;
    material.texture = rasterizer->CreateTextureFromFile(bitmap, kTextureColour);
    // Black texels are keyed out.
    material.texture->SetColorKey(true, MakeColor(0, 0, 0, 255));
    material.colors[cQVMaterial::kEmissive] = MakeColor(255, 255, 255, 128);
    material.blend[0] = kSourceTexture;
    material.blend[1] = kSourceVertex;
    material.blend[2] = kSourceVertex;
    material.blend[3] = kBlendAlphaBlend;
    material.SplitColors();
    for (int k = 1; k <= 4; ++k) {
        cQVPolygon triangle;
        // k = 4 gives {0, 4, 1}, which closes the fan back to the first corner.
        triangle.vertexIndices = {0, k, k % 4 + 1};
        triangle.texCoordIndices = triangle.vertexIndices;
        triangle.material = material;
        m_target->GetPolygons().push_back(triangle);
    }
}

void cProceduralObjectBuilder::BuildDebrisTriangle(u32 colour)
{
    AddPoint(-1, 0, 0, colour);
    AddPoint(0, 1, 0, colour);
    AddPoint(1, 0, 0, colour);
    cQVPolygon triangle;
    triangle.vertexIndices = {0, 1, 2};
    triangle.material.colors[cQVMaterial::kEmissive] = colour;
    triangle.material.blend[0] = kSourceVertex;
    triangle.material.blend[1] = kSourceVertex;
    triangle.material.blend[2] = kSourceVertex;
    triangle.material.blend[3] = kBlendAlphaBlend;
    triangle.material.SplitColors();
    m_target->GetPolygons().push_back(triangle);
}

void cNormalBuilder::BuildNormals()
{
    std::vector<cQVVertex>& normals = GetTargetNormals();
    // The list is cleared first so there is exactly one normal per vertex, in vertex order.
    normals.clear();
    for (const cQVVertex& p : GetTarget()->GetVertices()) {
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        const float divisor = length > 0 ? length : 1.0f;
        // For example, (3, 4, 0) has length 5 and gives (-0.6, -0.8, 0). At the origin the divisor
        // 1 leaves a zero normal instead of dividing by zero.
        normals.emplace_back(-p.x / divisor, -p.y / divisor, -p.z / divisor, 1.0f, 0.0f, 0.0f, 0);
    }
}
