// cQVScene::Render: each visible object is placed, lit, clipped, projected,
// culled and handed to the rasterizer polygon by polygon.
#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/3d/IQVObjectRenderer.h"
#include "framework/3d/QVPipeline.h"
#include "framework/3d/QVScene.h"

namespace {

enum
{
    // The lit flags have one byte per position: larger meshes are not drawn.
    kMaxPositions = 65536,
    // Polygons the scene draws; the clipper adds at most one vertex a stage.
    kMaxPolygonVertices = 4,
    kMaxClippedVertices = kMaxPolygonVertices + 6
};

// Working state kept across frames and shared by every scene; it only grows.
struct sRenderWork
{
    std::vector<cQVVertex> eyePositions;
    std::vector<cQVVertex> eyeNormals;
    unsigned char lit[kMaxPositions];
    cQVVertex clipped[kMaxClippedVertices];
    cQVVertex projected[kMaxClippedVertices];
};

sRenderWork& Work()
{
    static sRenderWork work;
    return work;
}

void GrowTo(std::vector<cQVVertex>& array, size_t n)
{
    if (array.size() < n)
        array.assign(n, cQVVertex(0, 0, 0, 1, 0, 0, 0));
}

// The same arithmetic as cQVPipeline::TransformNormals, with the matrix
// taken once per object.
cQVVertex TurnNormal(const float m[16], const cQVVertex& in)
{
    return cQVVertex(m[0] * in.x + m[4] * in.y + m[8] * in.z, m[1] * in.x + m[5] * in.y + m[9] * in.z,
                     m[2] * in.x + m[6] * in.y + m[10] * in.z, 1, 0, 0, 0);
}

// On the screen (y downwards) a polygon whose vertices turn clockwise faces away.
bool FacesAway(const cQVVertex* p)
{
    const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
    const float e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    return e2x * e1y - e2y * e1x < 0;
}

// Per object and call: what the texture switching has set on the rasterizer.
struct sTextureState
{
    cIQVRasterizer::cIQVTexture* current = nullptr;
    float scaleU = 0;
    float scaleV = 0;
};

} // namespace

void cQVScene::Render(cQVPipeline* pipeline)
{
    for (cQVSceneObject& object : m_objects) {
        if (object.visible && object.GetMesh())
            RenderObject(object, *pipeline);
    }
}

void cQVScene::RenderObject(cQVSceneObject& object, cQVPipeline& pipeline)
{
    cQVObject3d& mesh = *object.GetMesh();
    const std::vector<cQVVertex>& positions = mesh.GetVertices();
    const int n = static_cast<int>(positions.size());
    cIQVObjectRenderer* renderer = object.GetRenderer();
    if (!renderer && n > kMaxPositions)
        return;

    sRenderWork& work = Work();
    GrowTo(work.eyePositions, positions.size());
    GrowTo(work.eyeNormals, positions.size());
    cQVVertex* eye = work.eyePositions.data();

    pipeline.Push(cQVPipeline::kModelView);
    pipeline.MultModelView(object.GetTransform());
    pipeline.TransformVertices(positions.data(), eye, n);
    if (renderer) {
        renderer->Draw(&object, m_rasterizer, &pipeline, &work.eyePositions, n);
        pipeline.Pop(cQVPipeline::kModelView);
        return;
    }

    const std::vector<sTexCoord>& texCoords = mesh.GetTexCoords();
    // Normals that do not pair with the positions are not used at all.
    const bool hasNormals = mesh.GetNormals().size() == positions.size();
    const cQVVertex* normals = hasNormals ? mesh.GetNormals().data() : nullptr;
    // The object's rotation alone turns the normals for the lighting.
    cQVTransform rotationOnly;
    if (lighting)
        rotationOnly.SetQuaternion(object.GetTransform().GetQuaternion());
    const float* rotation = rotationOnly.GetMatrix();
    for (int k = 0; k < n; ++k) {
        if (texCoords.empty()) {
            eye[k].u = positions[k].u;
            eye[k].v = positions[k].v;
        }
        if (!lighting)
            eye[k].colour = positions[k].colour;
    }

    std::memset(work.lit, 0, static_cast<size_t>(n));
    m_rasterizer->BeginScene();
    sTextureState textures;
    bool eyeNormalsReady = false;
    for (const cQVPolygon& polygon : mesh.GetPolygons()) {
        const std::vector<int>& indices = polygon.vertexIndices;
        const int count = static_cast<int>(indices.size());
        if (count > kMaxPolygonVertices)
            continue;
        const cQVMaterial& material = polygon.material;

        if (lighting) {
            for (int k : indices) {
                if (work.lit[k])
                    continue;
                const cQVVertex normal = normals ? TurnNormal(rotation, normals[k]) : cQVVertex(0, 0, 0, 1, 0, 0, 0);
                eye[k].colour = ComputeLighting(object, k, normal);
                work.lit[k] = 1;
            }
        }

        if (material.envMapped) {
            if (!eyeNormalsReady) {
                if (normals)
                    pipeline.TransformNormals(normals, work.eyeNormals.data(), n);
                else
                    std::fill(work.eyeNormals.begin(), work.eyeNormals.begin() + n, cQVVertex(0, 0, 0, 1, 0, 0, 0));
                eyeNormalsReady = true;
            }
            for (int k : indices) {
                eye[k].u = (work.eyeNormals[k].x + 1) * 0.5f;
                eye[k].v = (work.eyeNormals[k].y + 1) * 0.5f;
            }
        } else if (!polygon.texCoordIndices.empty()) {
            const size_t corners = std::min(indices.size(), polygon.texCoordIndices.size());
            for (size_t j = 0; j < corners; ++j) {
                const sTexCoord& coord = texCoords[polygon.texCoordIndices[j]];
                eye[indices[j]].u = coord.u;
                eye[indices[j]].v = coord.v;
            }
        } else if (!texCoords.empty()) {
            // A face without its own coordinates in a mesh that has shared
            // ones uses the positions' own, not whatever another face left.
            for (int k : indices) {
                eye[k].u = positions[k].u;
                eye[k].v = positions[k].v;
            }
        }

        const int m = pipeline.ClipIndexed(eye, indices.data(), work.clipped, count, kMaxClippedVertices);
        if (m < 3)
            continue;

        if (material.texture != textures.current || !material.texture) {
            textures.current = material.texture;
            m_rasterizer->EndScene();
            m_rasterizer->SetTexture(textures.current);
            if (textures.current) {
                textures.scaleU = static_cast<float>(textures.current->GetWidth() - 1);
                textures.scaleV = static_cast<float>(textures.current->GetHeight() - 1);
            }
            m_rasterizer->BeginScene();
        }

        cQVVertex* projected = work.projected;
        pipeline.ProjectVertices(work.clipped, projected, m);
        pipeline.MapToViewport(projected, m);
        if (!material.twoSided && FacesAway(projected))
            continue;
        m_rasterizer->SetColor(material.colors[cQVMaterial::kEmissive]);
        m_rasterizer->SetBlendMode(material.blend[0], material.blend[1], material.blend[2], material.blend[3]);
        if (textures.current) {
            for (int i = 0; i < m; ++i) {
                projected[i].u = work.clipped[i].u * textures.scaleU;
                projected[i].v = work.clipped[i].v * textures.scaleV;
            }
        }
        m_rasterizer->DrawPolygon(projected, m);
    }
    m_rasterizer->EndScene();
    pipeline.Pop(cQVPipeline::kModelView);
}
