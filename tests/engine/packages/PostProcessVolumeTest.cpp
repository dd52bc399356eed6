/*
 * Checks that the vignette setters clamp their input and that the volume's effective intensity
 * follows its weight and enabled state.
 */
#include "engine/packages/PostProcessVolume.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using PostProcessVolumeTest = Testing::RuntimeFixture;

TEST_F(PostProcessVolumeTest, VignetteValuesAreClampedAndWeightedWhileLive) {
    auto* volume = Entity::Create("Volume")->AddComponent<PostProcessVolume>();
    Vignette& vignette = volume->profile().vignette;
    vignette.SetColor(Color(1, 0, 0, 1));
    vignette.SetIntensity(0.4f);
    EXPECT_EQ(vignette.color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(volume->effectiveVignetteIntensity(), 0.4f);
    // 0.4 times a weight of 0.5 gives 0.2. The weight stays at 0.5 from here on.
    volume->SetWeight(0.5f);
    EXPECT_FLOAT_EQ(volume->effectiveVignetteIntensity(), 0.2f);
    vignette.SetIntensity(3);
    EXPECT_FLOAT_EQ(vignette.intensity(), 1);
    vignette.SetIntensity(-1);
    EXPECT_FLOAT_EQ(vignette.intensity(), 0);
    // Back to a non-zero value, so that the 0 read after disabling cannot come from the clamp.
    vignette.SetIntensity(1);
    volume->SetEnabled(false);
    EXPECT_FLOAT_EQ(volume->effectiveVignetteIntensity(), 0);
}

} // namespace
} // namespace Engine
