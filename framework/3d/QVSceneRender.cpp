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

const cQVVertex kNoNormal(0, 0, 0, 1, 0, 0, 0);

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

// On the screen (y downwards) a polygon whose vertices turn clockwise faces away.
bool FacesAway(const cQVVertex* p)
{
    const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
    const float e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    return e2x * e1y - e2y * e1x < 0;
}

// One object's pass through the polygon path.
class cObjectPass
{
public:
    cObjectPass(const cQVScene& scene, cIQVRasterizer& rasterizer, cQVPipeline& pipeline, cQVSceneObject& object)
        : m_scene(scene), m_rasterizer(rasterizer), m_pipeline(pipeline), m_object(object),
          m_mesh(*object.GetMesh()), m_work(Work()), m_eye(m_work.eyePositions.data()),
          m_n(static_cast<int>(m_mesh.GetVertices().size())),
          // Normals that do not pair with the positions are not used at all.
          m_normals(m_mesh.GetNormals().size() == m_mesh.GetVertices().size() ? m_mesh.GetNormals().data() : nullptr)
    {
    }

    void Run()
    {
        TakeMeshAttributes();
        std::memset(m_work.lit, 0, static_cast<size_t>(m_n));
        m_rasterizer.BeginScene();
        for (const cQVPolygon& polygon : m_mesh.GetPolygons()) {
            if (polygon.vertexIndices.size() > kMaxPolygonVertices)
                continue;
            if (m_scene.lighting)
                LightVertices(polygon);
            SetTexCoords(polygon);
            DrawPolygon(polygon);
        }
        m_rasterizer.EndScene();
    }

private:
    void TakeMeshAttributes()
    {
        const std::vector<cQVVertex>& positions = m_mesh.GetVertices();
        const bool ownTexCoords = m_mesh.GetTexCoords().empty();
        for (int k = 0; k < m_n; ++k) {
            if (ownTexCoords) {
                m_eye[k].u = positions[k].u;
                m_eye[k].v = positions[k].v;
            }
            if (!m_scene.lighting)
                m_eye[k].colour = positions[k].colour;
        }
        // The object's rotation alone turns the normals for the lighting.
        if (m_scene.lighting) {
            cQVTransform rotation;
            rotation.SetQuaternion(m_object.GetTransform().GetQuaternion());
            std::memcpy(m_rotation, rotation.GetMatrix(), sizeof m_rotation);
        }
    }

    // Each vertex is lit once per object and frame, by the first polygon that meets it.
    void LightVertices(const cQVPolygon& polygon)
    {
        const float* m = m_rotation;
        for (int k : polygon.vertexIndices) {
            if (m_work.lit[k])
                continue;
            cQVVertex normal = kNoNormal;
            if (m_normals) {
                const cQVVertex& n = m_normals[k];
                normal.x = m[0] * n.x + m[4] * n.y + m[8] * n.z;
                normal.y = m[1] * n.x + m[5] * n.y + m[9] * n.z;
                normal.z = m[2] * n.x + m[6] * n.y + m[10] * n.z;
            }
            m_eye[k].colour = m_scene.ComputeLighting(m_object, k, normal);
            m_work.lit[k] = 1;
        }
    }

    void SetTexCoords(const cQVPolygon& polygon)
    {
        const std::vector<int>& indices = polygon.vertexIndices;
        const std::vector<sTexCoord>& texCoords = m_mesh.GetTexCoords();
        if (polygon.material.envMapped) {
            const cQVVertex* eyeNormals = EyeNormals();
            for (int k : indices) {
                m_eye[k].u = (eyeNormals[k].x + 1) * 0.5f;
                m_eye[k].v = (eyeNormals[k].y + 1) * 0.5f;
            }
        } else if (!polygon.texCoordIndices.empty()) {
            const size_t corners = std::min(indices.size(), polygon.texCoordIndices.size());
            for (size_t j = 0; j < corners; ++j) {
                const sTexCoord& coord = texCoords[polygon.texCoordIndices[j]];
                m_eye[indices[j]].u = coord.u;
                m_eye[indices[j]].v = coord.v;
            }
        } else if (!texCoords.empty()) {
            // A face without its own coordinates in a mesh that has shared
            // ones uses the positions' own, not whatever another face left.
            for (int k : indices) {
                m_eye[k].u = m_mesh.GetVertices()[k].u;
                m_eye[k].v = m_mesh.GetVertices()[k].v;
            }
        }
    }

    // The normals in eye space (camera x object, scale included), turned once
    // per object, at its first environment-mapped polygon.
    const cQVVertex* EyeNormals()
    {
        cQVVertex* eyeNormals = m_work.eyeNormals.data();
        if (!m_eyeNormalsReady) {
            if (m_normals)
                m_pipeline.TransformNormals(m_normals, eyeNormals, m_n);
            else
                std::fill(eyeNormals, eyeNormals + m_n, kNoNormal);
            m_eyeNormalsReady = true;
        }
        return eyeNormals;
    }

    void DrawPolygon(const cQVPolygon& polygon)
    {
        const int count = static_cast<int>(polygon.vertexIndices.size());
        const int m = m_pipeline.ClipIndexed(m_eye, polygon.vertexIndices.data(), m_work.clipped, count,
                                             kMaxClippedVertices);
        if (m < 3)
            return;
        const cQVMaterial& material = polygon.material;
        SwitchTexture(material.texture);

        cQVVertex* projected = m_work.projected;
        m_pipeline.ProjectVertices(m_work.clipped, projected, m);
        m_pipeline.MapToViewport(projected, m);
        if (!material.twoSided && FacesAway(projected))
            return;
        m_rasterizer.SetColor(material.colors[cQVMaterial::kEmissive]);
        m_rasterizer.SetBlendMode(material.blend[0], material.blend[1], material.blend[2], material.blend[3]);
        if (m_texture) {
            for (int i = 0; i < m; ++i) {
                projected[i].u = m_work.clipped[i].u * m_texelsU;
                projected[i].v = m_work.clipped[i].v * m_texelsV;
            }
        }
        m_rasterizer.DrawPolygon(projected, m);
    }

    // A new texture, and every untextured polygon, gets a fresh scene.
    void SwitchTexture(cIQVRasterizer::cIQVTexture* texture)
    {
        if (texture == m_texture && texture)
            return;
        m_texture = texture;
        m_rasterizer.EndScene();
        m_rasterizer.SetTexture(texture);
        if (texture) {
            m_texelsU = static_cast<float>(texture->GetWidth() - 1);
            m_texelsV = static_cast<float>(texture->GetHeight() - 1);
        }
        m_rasterizer.BeginScene();
    }

    const cQVScene& m_scene;
    cIQVRasterizer& m_rasterizer;
    cQVPipeline& m_pipeline;
    cQVSceneObject& m_object;
    const cQVObject3d& m_mesh;
    sRenderWork& m_work;
    cQVVertex* m_eye;
    const int m_n;
    const cQVVertex* m_normals;
    float m_rotation[16] = {};
    bool m_eyeNormalsReady = false;
    cIQVRasterizer::cIQVTexture* m_texture = nullptr;
    float m_texelsU = 0;
    float m_texelsV = 0;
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
    const std::vector<cQVVertex>& positions = object.GetMesh()->GetVertices();
    const int n = static_cast<int>(positions.size());
    cIQVObjectRenderer* renderer = object.GetRenderer();
    if (!renderer && n > kMaxPositions)
        return;
    sRenderWork& work = Work();
    GrowTo(work.eyePositions, positions.size());
    GrowTo(work.eyeNormals, positions.size());

    pipeline.Push(cQVPipeline::kModelView);
    pipeline.MultModelView(object.GetTransform());
    pipeline.TransformVertices(positions.data(), work.eyePositions.data(), n);
    if (renderer)
        renderer->Draw(&object, m_rasterizer, &pipeline, &work.eyePositions, n);
    else
        cObjectPass(*this, *m_rasterizer, pipeline, object).Run();
    pipeline.Pop(cQVPipeline::kModelView);
}
