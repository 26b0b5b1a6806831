#pragma once
// Draws each star of the starfield as a white dash one pixel long.
#include "framework/3d/IQVObjectRenderer.h"

class cStarfieldRenderer : public cIQVObjectRenderer
{
public:
    enum { kPoints = 400 };

    cStarfieldRenderer();

    void Draw(cQVSceneObject* object, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
              std::vector<cQVVertex>* eyeVertices, int count) override;

private:
    cQVVertex m_points[kPoints];
};
