/*
 * Builds lights whose colours are kept packed and also split into 8-bit channels, interleaved
 * diffuse then specular per channel; SetColors refreshes both, and the colour-taking constructor
 * relies on it to fill its colour fields.
 */
#include "framework/3d/QVLight.h"

#include "framework/app/QVDisplayMirror.h"

cQVLight::cQVLight()
    : m_position(0, 1, 0), m_type(kDirectional), m_constant(1), m_linear(0), m_quadratic(0), m_diffuse(0),
      m_specular(0), m_channels()
{
}

cQVLight::cQVLight(const cQVVector& position, u32 diffuse, u32 specular, float constant, float linear,
                   float quadratic, int type)
    : m_position(position), m_type(type), m_constant(constant), m_linear(linear), m_quadratic(quadratic)
{
    SetColors(diffuse, specular);
}

void cQVLight::SetAttenuation(float constant, float linear, float quadratic)
{
    m_constant = constant;
    m_linear = linear;
    m_quadratic = quadratic;
}

void cQVLight::SetColors(u32 diffuse, u32 specular)
{
    m_diffuse = diffuse;
    m_specular = specular;
    u32 (*const channelOf[4])(u32) = {GetRed, GetGreen, GetBlue, GetAlpha};
    for (int i = 0; i < 4; ++i) {
        // Channel i lands at slots 2i and 2i+1: green (i 1) of the diffuse colour goes to slot 2,
        // of the specular colour to slot 3.
        m_channels[2 * i] = static_cast<int>(channelOf[i](diffuse) & 255u);
        m_channels[2 * i + 1] = static_cast<int>(channelOf[i](specular) & 255u);
    }
}
