#pragma once
// Draws the wire box of the hover cursor (red, user value non-zero) and of
// the target cursor (blue), pulsing in brightness between 128 and 255. The
// one renderer serves both cursors, and each drawn box moves the pulse on.
// It sets no blend mode: the lines draw with whatever the drawing before
// them left.
#include "framework/3d/IQVObjectRenderer.h"

class cCursorRenderer : public cIQVObjectRenderer
{
public:
    enum { kPoints = 400, kBoxPoints = 8 };

    cCursorRenderer();

    void Draw(cQVSceneObject* object, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
              std::vector<cQVVertex>* eyeVertices, int count) override;

    int GetPulse() const { return m_pulse; }

private:
    void AdvancePulse();

    cQVVertex m_points[kPoints];
    int m_pulse = 128;
    int m_pulseStep = 16;
};
