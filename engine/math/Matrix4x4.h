#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// A 4x4 matrix acting on column vectors (`M * v`), stored column-major: element (row, column) is
/// m[column * 4 + row]. `A * B` applies B first. Default-constructed it is the identity.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    [[nodiscard]] static constexpr Matrix4x4 identity() { return {}; }
    [[nodiscard]] static constexpr Matrix4x4 zero();
    /// The local-to-parent matrix of a transform: a point is scaled, then rotated, then moved by position.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    [[nodiscard]] static Matrix4x4 Translate(Vector3 offset);
    [[nodiscard]] static Matrix4x4 Rotate(Quaternion rotation);
    [[nodiscard]] static Matrix4x4 Scale(Vector3 scale);

    [[nodiscard]] constexpr float operator()(int row, int column) const { return m[Index(row, column)]; }
    [[nodiscard]] constexpr float& operator()(int row, int column) { return m[Index(row, column)]; }
    [[nodiscard]] constexpr Vector4 GetColumn(int column) const;
    [[nodiscard]] constexpr Vector4 GetRow(int row) const;
    constexpr void SetColumn(int column, Vector4 value);
    constexpr void SetRow(int row, Vector4 value);

    /// The inverse; the zero matrix when this one is singular (a zero scale).
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] constexpr Matrix4x4 transpose() const;
    [[nodiscard]] float determinant() const;
    /// The rotation of a TRS matrix (scale and shear ignored).
    [[nodiscard]] Quaternion rotation() const;
    /// The scale of a TRS matrix: the lengths of its basis columns, x negative when the basis is mirrored.
    [[nodiscard]] Vector3 lossyScale() const;

    /// The point transformed with the full matrix, then divided by the resulting w (for projections); a w of
    /// 0 (a point at infinity) is left undivided rather than turned into infinities.
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
    /// The point transformed by an affine matrix (the bottom row is ignored): cheaper than MultiplyPoint.
    [[nodiscard]] constexpr Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// The direction transformed without translation.
    [[nodiscard]] constexpr Vector3 MultiplyVector(Vector3 vector) const;

private:
    static constexpr int Index(int row, int column) {
        return assert(row >= 0 && row < 4 && column >= 0 && column < 4), column * 4 + row;
    }
};

[[nodiscard]] constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result = Matrix4x4::zero();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a(row, k) * b(k, column);
            result(row, column) = sum;
        }
    }
    return result;
}
[[nodiscard]] constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}
/// Exact, element by element.
[[nodiscard]] constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

constexpr Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 result;
    for (float& value : result.m)
        value = 0.0f;
    return result;
}

constexpr Vector4 Matrix4x4::GetColumn(int column) const {
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}
constexpr Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}
constexpr void Matrix4x4::SetColumn(int column, Vector4 value) {
    for (int row = 0; row < 4; ++row)
        (*this)(row, column) = value[row];
}
constexpr void Matrix4x4::SetRow(int row, Vector4 value) {
    for (int column = 0; column < 4; ++column)
        (*this)(row, column) = value[column];
}

constexpr Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            result(row, column) = (*this)(column, row);
    }
    return result;
}

constexpr Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}
constexpr Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

} // namespace Engine
