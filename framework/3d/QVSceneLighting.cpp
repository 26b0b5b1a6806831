// Vertex lighting of cQVScene: per 8-bit channel in integers, with the
// geometric factors in floating point.
#include <cmath>

#include "framework/3d/QVScene.h"
#include "framework/app/QVDisplayMirror.h"

namespace {

enum { kChannels = 4 };

// trunc(((light x material) >> 8) x s) for s > 0, clamped to 255 before it
// becomes an integer: a channel never takes more than 255 anyway, and an
// enormous or infinite factor must not overflow the conversion.
unsigned Term(int lightChannel, int materialChannel, float s)
{
    const unsigned base = (static_cast<unsigned>(lightChannel) * static_cast<unsigned>(materialChannel)) >> 8;
    const float value = static_cast<float>(base) * s;
    if (value >= 255.0f)
        return 255;
    return value > 0.0f ? static_cast<unsigned>(value) : 0;
}

float Dot(const cQVVertex& n, float x, float y, float z)
{
    return n.x * x + n.y * y + n.z * z;
}

} // namespace

u32 cQVScene::ComputeLighting(const cQVSceneObject& object, int vertexIndex, const cQVVertex& normal) const
{
    const cQVObject3d& mesh = *object.GetMesh();
    // A mesh without faces has no material to light.
    if (mesh.GetPolygons().empty())
        return 0;
    const cQVMaterial& m = mesh.GetPolygons().front().material;
    if (m.colors[cQVMaterial::kAmbient] == 0 && m.colors[cQVMaterial::kDiffuse] == 0 &&
        m.colors[cQVMaterial::kSpecular] == 0)
        return m.colors[cQVMaterial::kEmissive];

    unsigned acc[kChannels];
    for (int i = 0; i < kChannels; ++i) {
        const unsigned ambient = static_cast<unsigned>(m_ambientChannels[i]) *
                                 static_cast<unsigned>(m.Channel(i, cQVMaterial::kAmbient));
        acc[i] = static_cast<unsigned>(m.Channel(i, cQVMaterial::kEmissive)) + (ambient >> 8);
    }

    const cQVVertex& p = mesh.GetVertices()[vertexIndex];
    const cQVVector t = object.GetTransform().GetTranslation();
    const bool diffuseMaterial = m.colors[cQVMaterial::kDiffuse] != 0;
    const bool specularMaterial = m.colors[cQVMaterial::kSpecular] != 0;
    for (const cQVLight& light : m_lights) {
        const cQVVector& position = light.GetPosition();
        float lx = position.x, ly = position.y, lz = position.z;
        float att = 1.0f;
        if (!light.IsDirectional()) {
            // The object's rotation and scale do not move the vertex here.
            lx = p.x + t.x - position.x;
            ly = p.y + t.y - position.y;
            lz = p.z + t.z - position.z;
            const float d = std::sqrt(lx * lx + ly * ly + lz * lz);
            // A light at the vertex itself has no direction.
            if (!(d > 0.0f))
                continue;
            att = light.Attenuation(d);
            lx /= d;
            ly /= d;
            lz /= d;
        }
        if (diffuseMaterial && light.GetDiffuse() != 0) {
            const float s = Dot(normal, lx, ly, lz) * att;
            if (s > 0.0f) {
                for (int i = 0; i < kChannels; ++i)
                    acc[i] += Term(light.DiffuseChannel(i), m.Channel(i, cQVMaterial::kDiffuse), s);
            }
        }
        if (specularMaterial && light.GetSpecular() != 0) {
            float hx = lx, hy = ly, hz = lz + 1.0f;
            const float length = std::sqrt(hx * hx + hy * hy + hz * hz);
            if (length > 0.0f) {
                hx /= length;
                hy /= length;
                hz /= length;
            }
            const float s = Dot(normal, hx, hy, hz) * att;
            if (s > 0.0f) {
                for (int i = 0; i < kChannels; ++i)
                    acc[i] += Term(light.SpecularChannel(i), m.Channel(i, cQVMaterial::kSpecular), s);
            }
        }
    }
    for (unsigned& channel : acc) {
        if (channel > 255)
            channel = 255;
    }
    return MakeColor(acc[0], acc[1], acc[2], acc[3]);
}
