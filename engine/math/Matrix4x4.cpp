/*
 * Builds transform matrices, takes them apart again and inverts them. Translate and Scale go
 * through TRS, which starts from the matrix of Rotate, so the basis comes from one place. In the
 * other direction, rotation and lossyScale read the basis columns back, while inverse and
 * determinant share the cofactor expansion in Adjugate.
 */
#include "engine/math/Matrix4x4.h"

namespace Engine {

namespace {

/// Fills `inv` with the adjugate of the column-major matrix `m` and returns its determinant. In double:
/// transforms chain several inverses, and float cofactors of a large translation lose digits.
double Adjugate(const float (&m)[16], double (&inv)[16]) {
    // Widening before multiplying matters: products of the float elements would already be
    // rounded.
    double a[16];
    for (int i = 0; i < 16; ++i)
        a[i] = m[i];
    // Each entry is a signed 3x3 determinant, already transposed: the one at (row, column) leaves
    // out row `column` and column `row` of the input. The caller still has to divide by the
    // determinant.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of the adjugate times the first column of the matrix gives the determinant, so
    // no further cofactors are needed.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

} // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    // Scaling the columns, not the rows, multiplies the scale in on the right, so it acts before
    // the rotation. Position is written unscaled: with no rotation, scale 2 and position 5, x = 1
    // maps to 7.
    for (int row = 0; row < 3; ++row) {
        result(row, 0) *= scale.x;
        result(row, 1) *= scale.y;
        result(row, 2) *= scale.z;
    }
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The columns are the images of the unit axes, which keeps this in step with Quaternion * Vector3.
    Matrix4x4 result;
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    // The fourth column is left as the default identity set it, so the result is affine with no
    // translation.
    for (int column = 0; column < 3; ++column)
        result.SetColumn(column, Vector4(axes[column], 0.0f));
    return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

Matrix4x4 Matrix4x4::inverse() const {
    double inv[16];
    const double det = Adjugate(m, inv);
    // The test is for exactly zero, without a tolerance, because small scales are valid: a uniform
    // 0.001 has a determinant of about 1e-9 and still inverts. An infinite or NaN determinant also
    // yields the zero matrix.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i)
        result.m[i] = static_cast<float>(inv[i] / det);
    return result;
}

float Matrix4x4::determinant() const {
    double inv[16];
    // Narrowing can round a tiny determinant to 0 although inverse(), which tests the double,
    // still succeeds.
    return static_cast<float>(Adjugate(m, inv));
}

Quaternion Matrix4x4::rotation() const {
    // Only the forward and up columns are read; LookRotation rebuilds right from them, so a
    // mirrored x axis does not disturb the result. A zero z scale leaves no forward and gives the
    // identity.
    return Quaternion::LookRotation(Vector3(GetColumn(2)), Vector3(GetColumn(1)));
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 right(GetColumn(0)), up(GetColumn(1)), forward(GetColumn(2));
    // A negative triple product means an odd number of axes is flipped, but not which ones, so x
    // takes the sign. A scale of (1, -1, 1) reads back as (-1, 1, 1), and rotation() then supplies
    // a half turn about z, which together rebuild the same matrix.
    const float mirror = Vector3::Dot(Vector3::Cross(right, up), forward) < 0.0f ? -1.0f : 1.0f;
    return {mirror * right.magnitude(), up.magnitude(), forward.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4(point, 1.0f);
    // For an affine matrix and a finite point w is 1 and the division changes nothing.
    const float w = result.w != 0.0f ? result.w : 1.0f;
    return {result.x / w, result.y / w, result.z / w};
}

} // namespace Engine
