/*
 * Checks cQVTransform, which holds a column-major matrix and a rotation quaternion (scalar part at
 * index 0) and rebuilds one from the other when it is read. The tests write through Translate,
 * Rotate, Scale, SetMatrix and SetQuaternion, then read back through GetMatrix, GetQuaternion and
 * CopyMatrix. The edge cases covered are an unnormalised quaternion, a zero quaternion, a trace of
 * exactly one, copies and products. A seeded random round trip checks the rotation part, and the
 * last test covers CrossProduct, Normalize and Length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "framework/3d/QVTransform.h"
#include "framework/3d/QVVertex.h"

namespace {

const float kPi = 3.14159265f;

// Reports each differing element by index; a tolerance of 0 demands exact equality, as the
// identity checks use.
void ExpectMatrix(const float expected[16], const float* actual, float tolerance)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(expected[i], actual[i], tolerance) << "element " << i;
}

// Applies a column-major matrix to the point (x, y, z, 1).
cQVVertex Apply(const float* m, float x, float y, float z)
{
    // Row r of the result sums m[r], m[4 + r] and m[8 + r] times x, y and z, plus the translation
    // m[12 + r]; the bottom row is taken as 0 0 0 1.
    return cQVVertex(m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                     m[2] * x + m[6] * y + m[10] * z + m[14], 1, 0, 0);
}

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(Transform, NewAndResetTransformsAreTheIdentity)
{
    cQVTransform t;
    ExpectMatrix(kIdentity, t.GetMatrix(), 0);
    const float* q = t.GetQuaternion();
    EXPECT_EQ(1.0f, q[0]);
    EXPECT_EQ(0.0f, q[1] + q[2] + q[3]);

    // Both the translation and the rotation are disturbed first, so LoadIdentity has to clear the
    // matrix and the quaternion alike.
    t.Translate(4, 5, 6);
    t.RotateX(1);
    t.LoadIdentity();
    ExpectMatrix(kIdentity, t.GetMatrix(), 0);
    EXPECT_EQ(1.0f, t.GetQuaternion()[0]);
}

TEST(Transform, LastOperationActsFirstOnAPoint)
{
    cQVTransform t;
    t.Translate(1, 2, 3);
    t.RotateY(kPi / 2);
    const float* m = t.GetMatrix();
    // The rotation multiplies on the right, so the translation column stays (1, 2, 3).
    EXPECT_EQ(1.0f, m[12]);
    EXPECT_EQ(2.0f, m[13]);
    EXPECT_EQ(3.0f, m[14]);
    // The point is rotated first: a quarter turn about y takes (1, 0, 0) to (0, 0, -1), and adding
    // (1, 2, 3) gives (1, 2, 2).
    const cQVVertex p = Apply(m, 1, 0, 0);
    EXPECT_NEAR(1.0f, p.x, 1e-6f);
    EXPECT_NEAR(2.0f, p.y, 1e-6f);
    EXPECT_NEAR(2.0f, p.z, 1e-6f);
}

TEST(Transform, ScaleLeavesTheTranslation)
{
    cQVTransform t;
    t.Translate(5, 6, 7);
    // Scale also multiplies on the right: the diagonal becomes 2, 3, 4 and m[12..14] are
    // untouched.
    t.Scale(2, 3, 4);
    const float* m = t.GetMatrix();
    EXPECT_EQ(5.0f, m[12]);
    EXPECT_EQ(6.0f, m[13]);
    EXPECT_EQ(7.0f, m[14]);
    EXPECT_EQ(2.0f, m[0]);
    EXPECT_EQ(3.0f, m[5]);
    EXPECT_EQ(4.0f, m[10]);
}

TEST(Transform, CopyMatrixUsesTheQuaternionAsStoredAndGetMatrixNormalisesIt)
{
    cQVTransform t;
    const float q[4] = {0, 2, 0, 0};
    t.SetQuaternion(q);
    float copy[16];
    // With the stored (0, 2, 0, 0) unnormalised, the diagonal is 1 - 2(y²+z²) = 1 and 1 - 2(x²+z²)
    // = 1 - 8 = -7.
    t.CopyMatrix(copy);
    EXPECT_EQ(1.0f, copy[0]);
    EXPECT_EQ(-7.0f, copy[5]);
    EXPECT_EQ(-7.0f, copy[10]);
    EXPECT_EQ(2.0f, t.GetQuaternion()[1]); // CopyMatrix changed nothing

    // Normalised to (0, 1, 0, 0), a half turn about x, the same entries are 1, -1, -1, and the
    // normalised value is written back to the quaternion.
    const float* m = t.GetMatrix();
    EXPECT_EQ(1.0f, m[0]);
    EXPECT_EQ(-1.0f, m[5]);
    EXPECT_EQ(-1.0f, m[10]);
    EXPECT_EQ(1.0f, t.GetQuaternion()[1]);
}

TEST(Transform, AQuaternionOfLengthZeroReadsAsNoRotation)
{
    cQVTransform t;
    t.Translate(1, 2, 3);
    const float zero[4] = {0, 0, 0, 0};
    // A zero-length quaternion yields no rotation while the translation is kept, and GetQuaternion
    // then reports w = 1.
    t.SetQuaternion(zero);
    const float expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    ExpectMatrix(expected, t.GetMatrix(), 0);
    EXPECT_EQ(1.0f, t.GetQuaternion()[0]);
}

// The branches give one rotation with opposite signs here: the trace branch
// keeps w positive, the diagonal one the largest axis component.
TEST(Transform, TraceOfExactlyOneTakesTheDiagonalBranch)
{
    cQVTransform t;
    const float m[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // -90 degrees about z
    // The 3×3 trace m[0] + m[5] + m[10] is 0 + 0 + 1 = 1, exactly the boundary between the
    // branches.
    t.SetMatrix(m);
    const float* q = t.GetQuaternion();
    EXPECT_NEAR(-0.70710677f, q[0], 1e-6f);
    EXPECT_EQ(0.0f, q[1]);
    EXPECT_EQ(0.0f, q[2]);
    EXPECT_NEAR(0.70710677f, q[3], 1e-6f);
}

TEST(Transform, MatrixAndQuaternionRebuildEachOther)
{
    // A fixed seed makes the 200 rounds repeat identically from run to run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int round = 0; round < 200; ++round) {
        cQVTransform rotated;
        cQVVertex axis(unit(random), unit(random), unit(random), 1, 0, 0);
        Normalize(axis, axis);
        // The angle lies in (-3, 3) radians; the extra RotateX makes the quaternion come from a
        // composed rotation.
        rotated.Rotate(cQVVector(axis.x, axis.y, axis.z), 3 * unit(random));
        rotated.RotateX(unit(random));
        float before[16];
        rotated.CopyMatrix(before);

        // Matrix -> quaternion -> matrix gives the same rotation back.
        cQVTransform rebuilt;
        // This forces matrix → quaternion on rotated, then quaternion → matrix on a fresh
        // transform.
        rebuilt.SetQuaternion(rotated.GetQuaternion());
        const float* after = rebuilt.GetMatrix();
        // Only the 3×3 rotation entries are compared; 2e-5 allows for float error across the two
        // conversions.
        for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10})
            ASSERT_NEAR(before[i], after[i], 2e-5f) << "round " << round << " element " << i;
    }
}

TEST(Transform, CopiesKeepWhicheverSideIsNewer)
{
    cQVTransform t;
    const float q[4] = {0, 0, 3, 0};
    t.SetQuaternion(q);
    cQVTransform copy = t;
    // The copy normalises (0, 0, 3, 0) to a half turn about y, so m[0] = 1 - 2·1 = -1.
    EXPECT_EQ(-1.0f, copy.GetMatrix()[0]); // rebuilt from the copied quaternion

    cQVTransform product;
    product.Translate(0, 0, 1);
    product.Multiply(t); // the stored quaternion is read as it is
    const float* m = product.GetMatrix();
    // Multiply reads t's quaternion unnormalised, so m[0] = 1 - 2·9 = -17, while t adds no
    // translation and z stays 1.
    EXPECT_EQ(-17.0f, m[0]);
    EXPECT_EQ(1.0f, m[14]);
}

TEST(VertexFunctions, CrossNormalizeLength)
{
    const cQVVertex x(1, 0, 0, 1, 0, 0, 0), y(0, 1, 0, 1, 0, 0, 0);
    const cQVVertex z = CrossProduct(x, y);
    EXPECT_EQ(0.0f, z.x);
    EXPECT_EQ(0.0f, z.y);
    EXPECT_EQ(1.0f, z.z);
    // The cross product carries w = 1.
    EXPECT_EQ(1.0f, z.w);

    cQVVertex out(7, 8, 9, 2, 3, 4, 5);
    // A zero-length input leaves out entirely untouched, as the 7 and 9 show.
    Normalize(cQVVertex(0, 0, 0, 1, 0, 0, 0), out);
    EXPECT_EQ(7.0f, out.x);
    EXPECT_EQ(9.0f, out.z);

    cQVVertex v(3, 0, 4, 9, 1, 2, 77);
    // Length uses x, y, z only: the 3-4-5 triangle gives 5, ignoring w = 9.
    EXPECT_EQ(5.0f, Length(v));
    // Normalising in place rescales x, y, z only; w and colour come through unchanged.
    Normalize(v, v);
    EXPECT_FLOAT_EQ(0.6f, v.x);
    EXPECT_FLOAT_EQ(0.8f, v.z);
    EXPECT_EQ(9.0f, v.w);
    EXPECT_EQ(77u, v.colour);
}

} // namespace
