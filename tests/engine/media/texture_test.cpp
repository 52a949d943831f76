/*
 * Checks textures from single pixels up to atlases loaded from disk. Pixel access, versions and
 * copies are tested on textures in memory, then image decoding with and without a decoder, then
 * atlases parsed from JSON or loaded from resource files. The common rule is that bad images give
 * a magenta placeholder and a logged error, while an atlas whose own description is missing or
 * malformed gives null.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/json_codec.h"
#include "engine/media/image_decoder.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/resources/resources.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_image_decoder.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;

class TextureTest : public lexiburst::test::EngineTest {
protected:
    // Creates the folders on the way, replaces any file of that name and points the resource root
    // at the test's data folder, so a later Load finds the new content.
    void WriteResource(const std::string& name, const std::string& content) {
        const auto path = dataDir() / "resources" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        engine::Resources::SetRoot(dataDir() / "resources");
    }
};

TEST_F(TextureTest, PixelReadsAreClampedAndBilinearBetweenPixelCenters) {
    Texture2D texture(2, 1);
    EXPECT_FALSE(texture.hasPixels());
    EXPECT_EQ(texture.GetPixel(0, 0), Color::white()) << "no pixels: the plain colour of what draws it";
    texture.SetPixel(0, 0, Color::black());
    texture.SetPixel(1, 0, Color::white());
    texture.SetPixel(5, 0, Color{1, 0, 0, 1});  // outside: ignored
    ASSERT_TRUE(texture.hasPixels());
    // Reads outside the texture clamp to the nearest edge pixel, here (0, 0), whereas the write
    // outside was dropped. Otherwise the red pixel would have shown up at x = 9.
    EXPECT_EQ(texture.GetPixel32(-3, 7), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixel32(9, 0), (Color32{255, 255, 255, 255}));

    // With two pixels the centres lie at u 0.25 and 0.75, and values blend only between them. For
    // u 0.625 that is 0.625 × 2 - 0.5 = 0.75 of the way from black to white; beyond the centres
    // the edge colour holds.
    struct Case {
        float u, expected;
    } cases[] = {{0.0f, 0.0f}, {0.25f, 0.0f}, {0.5f, 0.5f}, {0.625f, 0.75f}, {0.75f, 1.0f}, {3.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(texture.GetPixelBilinear(c.u, 0.5f).r, c.expected) << "u " << c.u;
}

TEST_F(TextureTest, ApplyMovesThePixelsVersionOnAndCopiesAreTexturesOfTheirOwn) {
    Texture2D texture(1, 1);
    const auto before = texture.pixelsVersion();
    texture.SetPixel(0, 0, Color::black());
    EXPECT_EQ(texture.pixelsVersion(), before) << "the renderer sees writes after Apply";
    texture.Apply();
    EXPECT_GT(texture.pixelsVersion(), before);
    const Texture2D copy = texture;
    // The copy has the same pixels but an identity of its own, so the two can be told apart by
    // instance id.
    EXPECT_NE(copy.instanceId(), texture.instanceId());
    EXPECT_EQ(copy.GetPixel32(0, 0), texture.GetPixel32(0, 0));
    EXPECT_FALSE(texture.SetPixels32({{1, 2, 3, 4}, {5, 6, 7, 8}})) << "one colour per pixel";
    // A width of zero is refused through the return value.
    EXPECT_FALSE(texture.Reinitialize(0, 4));
}

TEST_F(TextureTest, AnImageThatCannotBeDecodedGivesAMagentaPlaceholderAndAnErrorNamingIt) {
    // No decoder is installed yet, so this takes the path without one. The stated 4 x 2 becomes
    // the placeholder's size, and the install below has to come after it.
    auto texture = engine::TextureResources::Decode({'n', 'o', 'p', 'e'}, "Sprites/broken.png", 4, 2);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 4);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->GetPixel32(3, 1), Texture2D::kPlaceholderColor);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "\"Sprites/broken.png\": no image decoder"));

    lexiburst::test::InstallFakeImageDecoder();
    texture = engine::TextureResources::Decode({'n', 'o', 'p', 'e'}, "Sprites/broken.png");
    EXPECT_EQ(texture->GetPixel32(0, 0), Texture2D::kPlaceholderColor);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[Texture] Cannot read the image \"Sprites/broken.png\": not an image; a magenta "
                               "placeholder stands in"));
    // A missing file also yields a placeholder, so callers get a texture to draw instead of null.
    texture = engine::TextureResources::Load("Sprites/missing.png");
    EXPECT_EQ(texture->GetPixel32(0, 0), Texture2D::kPlaceholderColor);

    const std::string fine = lexiburst::test::FakeImage(3, 2, {10, 20, 30, 40});
    texture = engine::TextureResources::Decode({fine.begin(), fine.end()}, "Sprites/fine.png");
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->GetPixel32(2, 1), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(texture->name, "Sprites/fine.png");
}

TEST_F(TextureTest, AnAtlasRefusesEntriesOutsideItsTextureAndKeepsTheRest) {
    // Two of the eight entries are accepted. The others fail in turn: 40 + 32 = 72 passes the
    // width of 64, y is negative, x is a string, borders of 5 + 5 exceed the width of 8, a name is
    // absent, and the name "face" is already taken.
    const auto sidecar = nlohmann::ordered_json::parse(R"({
      "texture": "Sprites/board.png", "width": 64, "height": 32, "pixelsPerUnit": 50,
      "sprites": [
        {"name": "face", "rect": {"x": 0, "y": 0, "width": 32, "height": 32}},
        {"name": "frame", "rect": {"x": 32, "y": 0, "width": 32, "height": 32},
         "pivot": {"x": 0, "y": 1}, "border": {"left": 4, "bottom": 5, "right": 6, "top": 7}, "pixelsPerUnit": 100},
        {"name": "past the edge", "rect": {"x": 40, "y": 0, "width": 32, "height": 32}},
        {"name": "below", "rect": {"x": 0, "y": -1, "width": 8, "height": 8}},
        {"name": "bad", "rect": {"x": "0", "y": 0, "width": 8, "height": 8}},
        {"name": "fat borders", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}, "border": {"left": 5, "right": 5}},
        {"rect": {"x": 0, "y": 0, "width": 8, "height": 8}},
        {"name": "face", "rect": {"x": 0, "y": 0, "width": 8, "height": 8}}
      ]})");
    auto atlas = engine::SpriteAtlas::Parse(sidecar, std::make_shared<Texture2D>(64, 32), "Sprites/board");
    ASSERT_EQ(atlas->spriteCount(), 2);
    const auto frame = atlas->GetSprite("frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->rect, (engine::Rect{32, 0, 32, 32}));
    EXPECT_EQ(frame->pivot, (engine::Vector2{0, 1}));
    // The border vector is ordered left, bottom, right, top.
    EXPECT_EQ(frame->border, (engine::Vector4{4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(frame->pixelsPerUnit, 100.0f);
    // An entry without its own values takes pixelsPerUnit from the atlas and a pivot at its
    // centre.
    EXPECT_FLOAT_EQ(atlas->GetSprite("face")->pixelsPerUnit, 50.0f);
    EXPECT_EQ(atlas->GetSprite("face")->pivot, (engine::Vector2{0.5f, 0.5f}));
    // 32 of 64 pixels across and 32 of 32 up. This also shows that the first "face" was kept, not
    // the 8 x 8 duplicate.
    EXPECT_EQ(atlas->GetSprite("face")->uvRect(), (engine::Rect{0, 0, 0.5f, 1}));
    EXPECT_FALSE(atlas->GetSprite("past the edge"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[SpriteAtlas] Atlas \"Sprites/board\" refuses sprite \"past the edge\": its rect 40,0 "
                               "32x32 lies outside the 64x32 texture"));
    // One error is logged for each refused entry, and none for the two that were kept.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 6u);
}

TEST_F(TextureTest, AnAtlasLoadsItsSidecarAndImageFromTheResources) {
    lexiburst::test::InstallFakeImageDecoder();
    WriteResource("Sprites/icons.png", lexiburst::test::FakeImage(4, 2, {1, 2, 3, 255}));
    WriteResource("Sprites/icons.json", R"({"texture": "Sprites/icons.png", "width": 4, "height": 2,
        "sprites": [{"name": "dot", "rect": {"x": 2, "y": 0, "width": 2, "height": 2}}]})");
    auto atlas = engine::SpriteAtlas::Load("Sprites/icons");
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(atlas->GetSprite("dot"));
    // Pixel (3, 1) lies inside the sprite's rect, so the sprite draws on the image that was
    // decoded from the file.
    EXPECT_EQ(atlas->GetSprite("dot")->texture->GetPixel32(3, 1), (Color32{1, 2, 3, 255}));

    // A broken image still gives the sprites, over a placeholder of the stated size.
    WriteResource("Sprites/icons.png", "garbage");
    // Loading the same name again reads the files afresh, so the overwritten image is noticed.
    atlas = engine::SpriteAtlas::Load("Sprites/icons");
    ASSERT_TRUE(atlas && atlas->GetSprite("dot"));
    EXPECT_EQ(atlas->texture->width, 4);
    EXPECT_EQ(atlas->texture->GetPixel32(0, 0), Texture2D::kPlaceholderColor);

    // A stated size past all reason only gives a bounded placeholder.
    WriteResource("Sprites/icons.json", R"({"texture": "Sprites/icons.png", "width": 1e30, "height": -5,
        "sprites": []})");
    atlas = engine::SpriteAtlas::Load("Sprites/icons");
    ASSERT_TRUE(atlas);
    // The width is cut to 4096 and the negative height raised to 1, so a wild number in the JSON
    // can't demand a huge allocation.
    EXPECT_EQ(atlas->texture->width, 4096);
    EXPECT_EQ(atlas->texture->height, 1);

    EXPECT_FALSE(engine::SpriteAtlas::Load("Sprites/none"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[SpriteAtlas] No atlas \"Sprites/none.json\""));
    // JSON that can't be parsed ends like a missing file, with null, because without it there are
    // no sprites to offer.
    WriteResource("Sprites/bad.json", "{");
    EXPECT_FALSE(engine::SpriteAtlas::Load("Sprites/bad"));
}

}  // namespace
