#pragma once
// A light of a scene: directional (type 0; its position is the direction its
// light travels) or point (any other type; a world position with distance
// attenuation).
#include "framework/3d/QVVector.h"
#include "platform/QVTypes.h"

class cQVLight
{
public:
    enum eType
    {
        kDirectional = 0,
        kPoint = 1
    };

    // Directional along (0, 1, 0), black, without attenuation (1, 0, 0).
    cQVLight();
    cQVLight(const cQVVector& position, u32 diffuse, u32 specular, float constant, float linear, float quadratic,
             int type);

    void SetPosition(const cQVVector& position) { m_position = position; }
    void SetType(int type) { m_type = type; }
    void SetAttenuation(float constant, float linear, float quadratic);
    // Also splits the two colours into their channels.
    void SetColors(u32 diffuse, u32 specular);

    const cQVVector& GetPosition() const { return m_position; }
    bool IsDirectional() const { return m_type == kDirectional; }
    // 1 / ((quadratic x d + linear) x d + constant).
    float Attenuation(float distance) const { return 1.0f / ((m_quadratic * distance + m_linear) * distance + m_constant); }
    u32 GetDiffuse() const { return m_diffuse; }
    u32 GetSpecular() const { return m_specular; }
    int DiffuseChannel(int i) const { return m_channels[2 * i]; }
    int SpecularChannel(int i) const { return m_channels[2 * i + 1]; }

private:
    cQVVector m_position;
    int m_type;
    float m_constant, m_linear, m_quadratic;
    u32 m_diffuse;
    u32 m_specular;
    int m_channels[8]; // diffuse and specular of channel 0, then of 1, 2, 3
};
