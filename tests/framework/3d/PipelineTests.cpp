/*
 * Checks cQVPipeline through its public members: the model-view and projection stacks with their
 * push, pop and reuse of levels, the frustum that fills projection level 0 and derives nearZ, farZ
 * and the side planes, the mapping from clip space to sixteenth-snapped pixels, and the vertex,
 * normal and point transforms. Each test builds its own pipeline, so no state passes between
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "framework/3d/QVPipeline.h"

namespace {

TEST(Pipeline, StartsWithIdentityStacksAndNothingSetUp)
{
    cQVPipeline pipeline;
    for (int stack : {cQVPipeline::kModelView, cQVPipeline::kProjection}) {
        // Level is the index of the current top and depth the number of levels held, so a fresh
        // stack is one level at index 0.
        EXPECT_EQ(0, pipeline.GetLevel(stack));
        EXPECT_EQ(1, pipeline.GetDepth(stack));
        // Element 15 of an identity matrix is 1; it is 0 in a frustum matrix.
        EXPECT_EQ(1.0f, pipeline.GetTop(stack).GetMatrix()[15]);
    }
    // Scale and offset of 0.5 map clip-space z from -1..1 into 0..1, as the viewport test below
    // shows with 0.5 becoming 0.75.
    EXPECT_EQ(0.5f, pipeline.depthScale);
    EXPECT_EQ(0.5f, pipeline.depthOffset);
    EXPECT_EQ(0.0f, pipeline.nearZ);
    EXPECT_EQ(0.0f, pipeline.farZ);
    EXPECT_EQ(0.0f, pipeline.viewportWidth);
    EXPECT_EQ(0.0f, pipeline.centreX);
    // A plane of (0, 0, 0, 1) has no normal yet, because no frustum has been set.
    EXPECT_EQ(0.0f, pipeline.leftPlane.x + pipeline.leftPlane.y + pipeline.leftPlane.z);
    EXPECT_EQ(1.0f, pipeline.leftPlane.w);
}

TEST(Pipeline, PushCopiesTheTopAndReusesLevelsPopNeverGoesBelowZero)
{
    cQVPipeline pipeline;
    // Popping at level 0 must leave the stack at 0 rather than going negative.
    pipeline.Pop(cQVPipeline::kModelView);
    EXPECT_EQ(0, pipeline.GetLevel(cQVPipeline::kModelView));

    pipeline.Translate(1, 2, 3);
    pipeline.Push(cQVPipeline::kModelView);
    // Element 14 holds the z translation, so the pushed level starts as a copy of the translated
    // top.
    EXPECT_EQ(3.0f, pipeline.GetTop(cQVPipeline::kModelView).GetMatrix()[14]);
    pipeline.Push(cQVPipeline::kModelView);
    pipeline.Push(cQVPipeline::kModelView);
    EXPECT_EQ(4, pipeline.GetDepth(cQVPipeline::kModelView));
    pipeline.Translate(0, 0, 10);
    for (int i = 0; i < 3; ++i)
        pipeline.Pop(cQVPipeline::kModelView);
    pipeline.Push(cQVPipeline::kModelView);
    // Depth stays 4 because the pushed level reuses storage from the earlier pushes instead of
    // growing.
    EXPECT_EQ(4, pipeline.GetDepth(cQVPipeline::kModelView));
    EXPECT_EQ(3.0f, pipeline.GetTop(cQVPipeline::kModelView).GetMatrix()[14]); // overwritten from level 0
    // Translate and Push on the model-view stack leave the projection stack untouched.
    EXPECT_EQ(0, pipeline.GetLevel(cQVPipeline::kProjection));
}

TEST(Pipeline, FrustumMatrixAndPlanes)
{
    cQVPipeline pipeline;
    // The expected values follow the usual frustum formulas: p[0] = 2n/(r-l) = 6/6, p[5] = 6/4,
    // p[10] = -(f+n)/(f-n) and p[14] = -2fn/(f-n) = -7200/1197.
    pipeline.SetFrustum(-3, 3, -2, 2, 3, 1200);
    const float* p = pipeline.GetTop(cQVPipeline::kProjection).GetMatrix();
    EXPECT_EQ(1.0f, p[0]);
    EXPECT_EQ(1.5f, p[5]);
    EXPECT_EQ(0.0f, p[8]);
    EXPECT_EQ(0.0f, p[9]);
    EXPECT_EQ(-1203.0f / 1197.0f, p[10]);
    EXPECT_EQ(-1.0f, p[11]);
    EXPECT_EQ(-7200.0f / 1197.0f, p[14]);
    EXPECT_EQ(0.0f, p[15]);
    // Near and far are stored negated, as z values in front of an eye that looks down -z.
    EXPECT_EQ(-3.0f, pipeline.nearZ);
    EXPECT_EQ(-1200.0f, pipeline.farZ);
    // Here the left plane's normal is (3, 0, -3) scaled to unit length.
    const float r = 1.0f / std::sqrt(18.0f);
    EXPECT_FLOAT_EQ(3 * r, pipeline.leftPlane.x);
    EXPECT_EQ(0.0f, pipeline.leftPlane.y);
    EXPECT_FLOAT_EQ(-3 * r, pipeline.leftPlane.z);
    // Every side plane points into the frustum: the axis is inside all four.
    const cQVVertex axis(0, 0, -10, 1, 0, 0);
    for (const cQVVertex* plane : {&pipeline.leftPlane, &pipeline.rightPlane, &pipeline.topPlane, &pipeline.bottomPlane})
        EXPECT_GT(plane->x * axis.x + plane->y * axis.y + plane->z * axis.z, 0.0f);
}

TEST(Pipeline, FrustumGoesToProjectionLevelZeroOnly)
{
    cQVPipeline pipeline;
    // The first frustum is copied into level 1 by the push. The second call, made while level 1 is
    // the top, still writes only level 0.
    pipeline.SetFrustum(-1, 1, -1, 1, 1, 10);
    pipeline.Push(cQVPipeline::kProjection);
    pipeline.SetFrustum(-3, 3, -2, 2, 3, 1200);
    const cQVVertex in(1, 1, -5, 1, 0.25f, 0.5f, 0x12345678);
    cQVVertex out;
    pipeline.ProjectVertices(&in, &out, 1);
    // Level 1 holds the first frustum, where p[0] = 2 x 1 / 2 = 1, so x = 1 x 1. The w of 5 comes
    // from -z = 5.
    EXPECT_EQ(1.0f, out.x); // the level-1 copy of the first frustum: P[0] = 1
    EXPECT_EQ(5.0f, out.w);
    EXPECT_EQ(0.25f, out.u);
    EXPECT_EQ(0.5f, out.v);
    EXPECT_EQ(0x12345678u, out.colour);
    pipeline.Pop(cQVPipeline::kProjection);
    // After the pop, level 0 shows the second frustum's p[5] of 1.5.
    EXPECT_EQ(1.5f, pipeline.GetTop(cQVPipeline::kProjection).GetMatrix()[5]);
}

TEST(Pipeline, AFrustumWithoutExtentIsIgnored)
{
    cQVPipeline pipeline;
    pipeline.SetFrustum(-3, 3, -2, 2, 3, 1200);
    // The calls with l == r, b == t and n == f would divide by zero. Each is ignored, so the first
    // frustum's values remain.
    pipeline.SetFrustum(1, 1, -2, 2, 3, 1200);
    pipeline.SetFrustum(-3, 3, 2, 2, 3, 1200);
    pipeline.SetFrustum(-3, 3, -2, 2, 5, 5);
    EXPECT_EQ(1.0f, pipeline.GetTop(cQVPipeline::kProjection).GetMatrix()[0]);
    EXPECT_EQ(-3.0f, pipeline.nearZ);
    EXPECT_TRUE(std::isfinite(pipeline.leftPlane.x));
}

TEST(Pipeline, ViewportMappingSnapsToSixteenthsAndKeepsW)
{
    cQVPipeline pipeline;
    pipeline.SetViewport(0, 0, 640, 480);
    pipeline.SetDepthRange(0, 1);
    cQVVertex v[3] = {cQVVertex(0, 0, 0.5f, 1, 3, 4, 9), cQVVertex(0.51f, 0, 0, 1, 0, 0),
                      cQVVertex(5, 6, 7, 0, 1, 2, 3)};
    // The third vertex has w 0, so it is left as it was instead of being divided by zero.
    pipeline.MapToViewport(v, 3);
    EXPECT_EQ(320.0f, v[0].x);
    EXPECT_EQ(240.0f, v[0].y);
    // z = 0.5 x 0.5 + 0.5 with depth range 0..1.
    EXPECT_EQ(0.75f, v[0].z);
    EXPECT_EQ(1.0f, v[0].w);
    EXPECT_EQ(3.0f, v[0].u);
    EXPECT_EQ(9u, v[0].colour);
    // x = 320 x 0.51 + 320 = 483.2. The nearest multiple of 1/16 is 7731/16 = 483.1875.
    EXPECT_EQ(483.1875f, v[1].x);
    EXPECT_EQ(5.0f, v[2].x); // w 0: untouched
    EXPECT_EQ(7.0f, v[2].z);

    std::mt19937 random(3);
    std::uniform_real_distribution<float> clip(-3, 3);
    pipeline.SetViewport(10, 20, 800, 600);
    for (int i = 0; i < 1000; ++i) {
        cQVVertex p(clip(random), clip(random), clip(random), 1.0f + std::fabs(clip(random)), 0, 0);
        // With viewport (10, 20, 800, 600) the centre is at x = 10 + 400, so x maps to 400 x (x /
        // w) + 410.
        const float exactX = 800 * p.x / (2 * p.w) + 410;
        pipeline.MapToViewport(&p, 1);
        ASSERT_EQ(p.x * 16, std::floor(p.x * 16)) << p.x;
        ASSERT_EQ(p.y * 16, std::floor(p.y * 16)) << p.y;
        // A tolerance of half a sixteenth holds only when the pipeline rounds to the nearest
        // sixteenth, not when it truncates.
        ASSERT_LE(std::fabs(p.x - exactX), 1.0f / 32);
    }
}

TEST(Pipeline, TransformsUseTheStackTops)
{
    cQVPipeline pipeline;
    pipeline.Translate(10, 20, 30);
    const cQVVertex normal(0, 0.6f, 0.8f, 1, 5, 6, 7);
    cQVVertex out(0, 0, 0, 9, 9, 9, 9);
    // Normals are turned only by the rotation part of model-view, so the translation leaves (0,
    // 0.6, 0.8) exact. w and colour keep out's earlier 9s.
    pipeline.TransformNormals(&normal, &out, 1);
    EXPECT_EQ(0.0f, out.x);
    EXPECT_EQ(0.6f, out.y);
    EXPECT_EQ(0.8f, out.z);
    EXPECT_EQ(9.0f, out.w);
    EXPECT_EQ(9u, out.colour);

    const cQVVertex point(1, 2, 3, 1, 5, 6, 7);
    // A point with w 1 picks up the translation: (1, 2, 3) becomes (11, 22, 33).
    pipeline.TransformVertices(&point, &out, 1);
    EXPECT_EQ(11.0f, out.x);
    EXPECT_EQ(33.0f, out.z);
    EXPECT_EQ(1.0f, out.w);
    EXPECT_EQ(9.0f, out.u); // u, v and colour are not written

    const float in[4] = {1, 2, 3, 0};
    float result[4];
    // With w 0 the translation column contributes nothing, so x stays 1.
    pipeline.TransformPoint(cQVPipeline::kModelView, in, result);
    EXPECT_EQ(1.0f, result[0]); // w 0: a direction, not moved
    EXPECT_EQ(0.0f, result[3]);
}

} // namespace
