/*
 * Runs an image-fill progressor and a slider progressor through the one interface they share, and
 * looks at the widgets underneath as well. One test gives each its widget, sends the same table of
 * writes to both and reads the values back. The other leaves the widgets out and expects a zero
 * reading and a logged message from each.
 */
#include "GameCore/tweens/ImageFillProgressor.h"
#include "GameCore/tweens/SliderProgressor.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class Progressors : public Testing::RuntimeFixture {};

TEST_F(Progressors, BothShowAValueFromZeroToOneThroughTheirInterface) {
    Entity* bar = Entity::Create("Bar");
    auto* image = bar->AddComponent<Image>();
    auto* fill = bar->AddComponent<GameCore::ImageFillProgressor>();
    fill->_image = image;
    Entity* sliderEntity = Entity::Create("Slider");
    auto* slider = sliderEntity->AddComponent<Slider>();
    auto* sliding = sliderEntity->AddComponent<SliderProgressor>();
    EXPECT_EQ(sliding->slider(), slider); // found on the entity and kept

    struct Case {
        float written, read;
    };
    // Writes outside 0..1 read back clamped: 1.5 becomes 1 and -2 becomes 0. The -2 row has to
    // stay last, because the checks after the loops expect both widgets to be left at 0.
    const Case cases[] = {{0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {-2, 0}};
    for (GameCore::IPorgressor* progressor :
         {static_cast<GameCore::IPorgressor*>(fill), static_cast<GameCore::IPorgressor*>(sliding)})
        for (const Case& c : cases) {
            progressor->SetValue(c.written);
            EXPECT_FLOAT_EQ(progressor->Value(), c.read) << c.written;
        }
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(bar->GetComponent<GameCore::IPorgressor>(), fill);
}

TEST_F(Progressors, WithoutTheirWidgetTheyReadZeroAndWarn) {
    auto* fill = Entity::Create("Bare")->AddComponent<GameCore::ImageFillProgressor>();
    auto* sliding = Entity::Create("Bare too")->AddComponent<SliderProgressor>();
    fill->SetValue(0.5f);
    sliding->SetValue(0.5f);
    EXPECT_EQ(fill->Value(), 0);
    EXPECT_EQ(sliding->Value(), 0);
    EXPECT_TRUE(log().Contains("has no image to fill"));
    EXPECT_TRUE(log().Contains("has no slider"));
}

} // namespace
