#pragma once
// A 4 x 4 matrix paired with a rotation quaternion; each side is rebuilt from
// the other only when it is read while stale. The matrix is column-major
// (element 4 x column + row) and acts on column vectors; operations multiply
// on the right, so the last one applied acts first on a point.
#include "framework/3d/QVVector.h"

class cQVTransform
{
public:
    cQVTransform();
    void LoadIdentity();

    // Rebuilds the rotation from the quaternion first when it is newer,
    // normalising the stored quaternion.
    const float* GetMatrix();
    // The matrix as GetMatrix would give it, except that a newer quaternion
    // goes in as stored, without normalising; the transform is not changed.
    void CopyMatrix(float out[16]) const;
    void SetMatrix(const float matrix[16]);
    // The rotation quaternion (w, x, y, z), rebuilt from a newer matrix first.
    const float* GetQuaternion();
    void SetQuaternion(const float quaternion[4]);
    // Elements 12, 13, 14, which neither rebuild touches.
    cQVVector GetTranslation() const { return cQVVector(m_matrix[12], m_matrix[13], m_matrix[14]); }

    void Translate(float x, float y, float z);
    void Scale(float sx, float sy, float sz);
    // The axis is used as given, without normalising.
    void Rotate(const cQVVector& axis, float angle);
    void RotateX(float angle);
    void RotateY(float angle);
    void RotateZ(float angle);
    void Multiply(const cQVTransform& t);

private:
    void RebuildMatrix();
    void RebuildQuaternion();
    void MultiplyBy(const float b[16]);

    float m_matrix[16];
    float m_quaternion[4];
    bool m_quaternionNewer;
    bool m_matrixNewer;
};
