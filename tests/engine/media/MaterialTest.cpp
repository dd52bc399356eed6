/*
 * Loads a material and two textures from a temporary project and checks that a property is reached
 * alike by its name and by the integer id of that name. Setting a texture by id replaces the value
 * or adds the property, provided the id came from a name.
 */
#include "engine/media/Material.h"

#include "engine/media/Shader.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using MaterialTest = Testing::RuntimeFixture;

TEST_F(MaterialTest, TexturesByIdAndName) {
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": []})");
    // Files under Resources are loaded by their path without that folder and without .asset.json,
    // here Skins/Zebra. A reference inside another asset keeps the Resources prefix.
    dir.Write("Resources/Skins/Zebra.asset.json",
              R"({"type": "Engine.Texture", "width": 512, "height": 512})");
    dir.Write("Resources/Skins/Tiger.asset.json",
              R"({"type": "Engine.Texture", "width": 256, "height": 256})");
    dir.Write("Resources/Materials/Horse.asset.json", R"({"type": "Engine.Material",
        "textures": [{"name": "_MainTex", "texture": {"asset": "Resources/Skins/Zebra"}}],
        "colors": [{"name": "_Color", "color": [1, 0, 0, 1]}]})");
    StartRuntime(dir.path().string());
    auto* material = Resources::Load<Material>("Materials/Horse");
    auto* zebra = Resources::Load<Texture>("Skins/Zebra");
    auto* tiger = Resources::Load<Texture>("Skins/Tiger");
    ASSERT_TRUE(material && zebra && tiger);

    const int mainTex = Shader::PropertyToID("_MainTex");
    EXPECT_EQ(mainTex, Shader::PropertyToID("_MainTex"));
    EXPECT_EQ(material->GetTexture(mainTex), zebra);
    EXPECT_EQ(material->mainTexture(), zebra);
    EXPECT_EQ(material->color(), Color(1, 0, 0, 1));

    material->SetTexture(mainTex, tiger);
    EXPECT_EQ(material->GetTexture("_MainTex"), tiger);
    // A texture the material does not have reads as null.
    EXPECT_EQ(material->GetTexture("_BumpMap"), nullptr);

    material->SetTexture(Shader::PropertyToID("_BumpMap"), zebra); // a new property, by id
    EXPECT_TRUE(material->HasProperty("_BumpMap"));
    EXPECT_EQ(material->GetTexture("_BumpMap"), zebra);

    // The refused call adds no property and leaves only a log entry.
    material->SetTexture(12345, zebra); // no name behind this id
    EXPECT_FALSE(material->HasProperty(12345));
    EXPECT_TRUE(log().Contains("no property name gives"));
}

} // namespace
} // namespace Engine
