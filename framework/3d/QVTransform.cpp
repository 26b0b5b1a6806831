/*
 * Keeps a column-major matrix and a rotation quaternion in step by marking one side newer and
 * rebuilding the stale side when it is read. Translate, Rotate, RotateX/Y/Z and Multiply all pass
 * through MultiplyBy, which first folds a newer quaternion into the matrix so the product starts
 * from the current rotation. Scale and every rebuild touch only the upper 3 x 3 and the
 * quaternion, so the translation column survives them. Reads through GetMatrix and GetQuaternion
 * may change the stored values; CopyMatrix does not.
 */
#include "framework/3d/QVTransform.h"

#include <cmath>
#include <cstring>

namespace {

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// R(row, col) of a column-major matrix.
float At(const float m[16], int row, int col)
{
    // Column c starts at element 4 x c, so At(m, 2, 1) reads m[6].
    return m[4 * col + row];
}

// The rotation matrix of a quaternion (w, x, y, z) taken as it is, written
// into the upper 3 x 3 of m; the other elements are left alone.
void QuaternionToRotation(const float q[4], float m[16])
{
    const float w = q[0], x = q[1], y = q[2], z = q[3];
    m[0] = 1 - 2 * y * y - 2 * z * z;
    m[1] = 2 * (x * y + w * z);
    m[2] = 2 * (x * z - w * y);
    m[4] = 2 * (x * y - w * z);
    m[5] = 1 - 2 * x * x - 2 * z * z;
    m[6] = 2 * (y * z + w * x);
    m[8] = 2 * (x * z + w * y);
    m[9] = 2 * (y * z - w * x);
    m[10] = 1 - 2 * x * x - 2 * y * y;
}

} // namespace

cQVTransform::cQVTransform()
{
    LoadIdentity();
}

void cQVTransform::LoadIdentity()
{
    std::memcpy(m_matrix, kIdentity, sizeof m_matrix);
    // The identity quaternion matches the identity matrix, so neither side starts out stale.
    m_quaternion[0] = 1;
    m_quaternion[1] = m_quaternion[2] = m_quaternion[3] = 0;
    m_quaternionNewer = false;
    m_matrixNewer = false;
}

const float* cQVTransform::GetMatrix()
{
    if (m_quaternionNewer)
        RebuildMatrix();
    return m_matrix;
}

void cQVTransform::CopyMatrix(float out[16]) const
{
    std::memcpy(out, m_matrix, sizeof m_matrix);
    // Being const, CopyMatrix writes the rebuilt rotation into out and leaves both flags and the
    // stored matrix as they were.
    if (m_quaternionNewer)
        QuaternionToRotation(m_quaternion, out);
}

void cQVTransform::SetMatrix(const float matrix[16])
{
    std::memcpy(m_matrix, matrix, sizeof m_matrix);
    // Clearing m_quaternionNewer keeps an older pending quaternion from overwriting the rotation
    // just set.
    m_quaternionNewer = false;
    m_matrixNewer = true;
}

const float* cQVTransform::GetQuaternion()
{
    if (m_matrixNewer)
        RebuildQuaternion();
    return m_quaternion;
}

void cQVTransform::SetQuaternion(const float quaternion[4])
{
    std::memcpy(m_quaternion, quaternion, sizeof m_quaternion);
    // A pending matrix-to-quaternion rebuild is dropped: the new quaternion wins, and the matrix's
    // translation is kept.
    m_quaternionNewer = true;
    m_matrixNewer = false;
}

void cQVTransform::RebuildMatrix()
{
    float* q = m_quaternion;
    // Normalising makes a scaled quaternion give a pure rotation: (2, 0, 0, 0) becomes (1, 0, 0,
    // 0) and the identity rotation, and the stored quaternion is rewritten in place.
    const float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (length > 0.0f) {
        for (int i = 0; i < 4; ++i)
            q[i] /= length;
    } else {
        // A quaternion of length zero names no rotation: take it as none
        // rather than dividing by zero.
        q[0] = 1;
        q[1] = q[2] = q[3] = 0;
    }
    QuaternionToRotation(q, m_matrix);
    m_quaternionNewer = false;
}

void cQVTransform::RebuildQuaternion()
{
    const float* m = m_matrix;
    float* q = m_quaternion;
    const float trace = m[0] + m[5] + m[10];
    // A trace above 1 makes w above about 0.707, so 0.5 / s cannot blow up; otherwise the largest
    // diagonal element picks which axis component to take the root of.
    if (trace > 1.0f) {
        float s = std::sqrt(trace + 1);
        q[0] = s * 0.5f;
        s = 0.5f / s;
        q[1] = (m[6] - m[9]) * s;
        q[2] = (m[8] - m[2]) * s;
        q[3] = (m[1] - m[4]) * s;
    } else {
        // Example, 180 degrees about x: the diagonal is (1, -1, -1), i stays 0, s = sqrt(1 + 2 +
        // 1) = 2, x = 1, then s = 0.25 and the other parts come out 0, giving (0, 1, 0, 0).
        int i = 0;
        if (m[5] > m[0])
            i = 1;
        if (m[10] > At(m, i, i))
            i = 2;
        const int next[3] = {1, 2, 0};
        const int j = next[i], k = next[j];
        float s = std::sqrt(At(m, i, i) - (At(m, k, k) + At(m, j, j)) + 1);
        float* axis = q + 1;
        axis[i] = s * 0.5f;
        // With s at 0 the remaining components are multiplied by 0 instead of dividing by zero.
        if (s != 0.0f)
            s = 0.5f / s;
        q[0] = (At(m, k, j) - At(m, j, k)) * s;
        axis[j] = (At(m, i, j) + At(m, j, i)) * s;
        axis[k] = (At(m, i, k) + At(m, k, i)) * s;
    }
    m_matrixNewer = false;
}

void cQVTransform::MultiplyBy(const float b[16])
{
    if (m_quaternionNewer)
        RebuildMatrix();
    // The product goes to a separate buffer because every element reads m_matrix; element (r, c)
    // is row r of the current matrix times column c of b.
    float product[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            product[4 * c + r] = m_matrix[r] * b[4 * c] + m_matrix[4 + r] * b[4 * c + 1] +
                                 m_matrix[8 + r] * b[4 * c + 2] + m_matrix[12 + r] * b[4 * c + 3];
    std::memcpy(m_matrix, product, sizeof m_matrix);
    // The rotation may have changed, so the quaternion is rebuilt on its next read.
    m_matrixNewer = true;
}

void cQVTransform::Translate(float x, float y, float z)
{
    float t[16];
    std::memcpy(t, kIdentity, sizeof t);
    // Multiplied on the right, the offset acts in the current frame: after RotateZ of a quarter
    // turn, Translate(1, 0, 0) moves the origin to (0, 1, 0).
    t[12] = x;
    t[13] = y;
    t[14] = z;
    MultiplyBy(t);
}

void cQVTransform::Scale(float sx, float sy, float sz)
{
    if (m_quaternionNewer)
        RebuildMatrix();
    // Element 4c + r is scaled by the factor of row r, so the scale acts along the parent axes
    // after the rotation, unlike the operations that multiply on the right.
    for (int c = 0; c < 3; ++c) {
        m_matrix[4 * c] *= sx;
        m_matrix[4 * c + 1] *= sy;
        m_matrix[4 * c + 2] *= sz;
    }
    m_matrixNewer = true;
}

void cQVTransform::Rotate(const cQVVector& axis, float angle)
{
    // Angles are in radians; RotateZ(pi) gives r = (0, 0, 0, 1) and diagonal entries -1, -1, 1.
    const float half = angle / 2;
    const float s = std::sin(half);
    const float r[4] = {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
    float rotation[16];
    // Starting from identity matters because QuaternionToRotation leaves the translation and last
    // row unwritten.
    std::memcpy(rotation, kIdentity, sizeof rotation);
    QuaternionToRotation(r, rotation);
    MultiplyBy(rotation);
}

void cQVTransform::RotateX(float angle)
{
    Rotate(cQVVector(1, 0, 0), angle);
}

void cQVTransform::RotateY(float angle)
{
    Rotate(cQVVector(0, 1, 0), angle);
}

void cQVTransform::RotateZ(float angle)
{
    Rotate(cQVVector(0, 0, 1), angle);
}

void cQVTransform::Multiply(const cQVTransform& t)
{
    float b[16];
    // CopyMatrix lets t stay const; a newer quaternion in t goes in unnormalised.
    t.CopyMatrix(b);
    MultiplyBy(b);
}
