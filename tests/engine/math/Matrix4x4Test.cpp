/*
 * Checks the matrix type against the quaternion and vector operations it has to agree with. The
 * tests build matrices from known parts, then compare transformed points, inverses, determinants
 * and extracted parts with values worked out separately. Results that carry rounding go through
 * Near, SameRotation or EXPECT_NEAR.
 */
#include "engine/math/Matrix4x4.h"

#include "NearlyEqual.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 position(10, -2, 3);
    const Quaternion rotation = Quaternion::Euler(20, 70, -15);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p(1, 2, 3);
    // The scale differs per axis, so swapping scaling and rotation would change the result: p
    // becomes (2, 1, 9) before it is rotated.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), rotation * Vector3::Scale(p, scale) + position));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
    // A direction takes the scale and rotation but not the translation.
    EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(p, scale)));
    EXPECT_EQ(m(0, 3), 10.0f); // column-major storage, translation in the last column
    // Row 0 of column 3 is index 0 + 3 * 4 = 12.
    EXPECT_EQ(m.m[12], 10.0f);

    // A * B applies B first: a parent's matrix times a child's.
    const Matrix4x4 parent = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 90, 0), Vector3::one());
    EXPECT_TRUE(
        Near((parent * m).MultiplyPoint3x4(p), parent.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), 1e-4f));
    EXPECT_EQ(Matrix4x4::identity() * m, m);
}

TEST(Matrix4x4, InverseRoundTrip) {
    const Matrix4x4 m = Matrix4x4::TRS({1000, -250, 75}, Quaternion::Euler(-35, 120, 8), {0.25f, 4, 1.5f});
    const Matrix4x4 inverse = m.inverse();
    for (const Vector3 p : {Vector3(1, 2, 3), Vector3(-500, 20, 9), Vector3::zero()}) {
        // A translation of 1000 uses up float digits that the inverse cannot win back, hence a
        // tolerance wider than the default.
        EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f)) << p;
    }
    const Matrix4x4 product = m * inverse;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-4f) << row << "," << column;
        }
    }
    // Rotation and translation leave the determinant alone, so it is the product of the scales,
    // 1.5.
    EXPECT_NEAR(m.determinant(), 0.25f * 4 * 1.5f, 1e-4f);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero()); // singular
}

TEST(Matrix4x4, DecomposesRotationAndScale) {
    const Quaternion rotation = Quaternion::Euler(10, 200, 30);
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 3, 4});
    EXPECT_TRUE(SameRotation(m.rotation(), rotation));
    EXPECT_TRUE(Near(m.lossyScale(), {2, 3, 4}, 1e-4f));
    // The sign has to survive as well: column lengths alone would give (1, 2, 2).
    EXPECT_TRUE(Near(Matrix4x4::Scale({-1, 2, 2}).lossyScale(), {-1, 2, 2}));
    EXPECT_TRUE(Near(Vector3(m.GetColumn(3)), {1, 2, 3}));
    EXPECT_EQ(m.transpose().GetRow(3), m.GetColumn(3));
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    // Relies on a default-constructed matrix having identity rows, of which only the last is
    // replaced.
    Matrix4x4 projective;
    projective.SetRow(3, {0, 0, 1, 0}); // w = z
    // Here w is 2, so (2, 4, 2) is halved.
    EXPECT_TRUE(Near(projective.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
    EXPECT_TRUE(Near(projective.MultiplyPoint({2, 4, 0}), {2, 4, 0})); // w = 0 is left undivided
}

} // namespace
} // namespace Engine
