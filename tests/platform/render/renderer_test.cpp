/*
 * Draws small scenes with a real renderer, saves the frame as PNG and checks chosen pixels,
 * returned ids and the number of log lines. The fixture makes a 128 × 64 offscreen renderer and
 * collects log output, so a test can demand silence or exactly one line per mistake. Items are
 * submitted between BeginFrame and EndFrame, and the picture is captured after that. The letterbox
 * and window tests at the end build their own renderer, because they need another config. Picture
 * rows run down from the top, while viewport coordinates run up.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/camera_math.h"
#include "render_test_support.h"

namespace yokus {
namespace {

using test::Capture;
using test::Describe;
using test::Near;
using test::OutputDir;
using test::Rgba;
using test::WritePng;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};
constexpr Color kWhite{1, 1, 1, 1};

class RendererTest : public testing::Test {
 protected:
  // The sink goes in before the renderer is made, so lines logged during creation are collected
  // too. If creation fails, the ASSERT keeps the test body from running on a null renderer.
  void SetUp() override {
    previousSink_ = SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    renderer = test::MakeOffscreenRenderer(128, 64);
    ASSERT_NE(renderer, nullptr);
  }
  // The sink points at this fixture's log, which is destroyed before the renderer because it is
  // declared after it. Restoring the old sink here keeps later log lines from reaching a dead
  // vector.
  void TearDown() override { SetLogSink(previousSink_); }

  // A mesh exactly filling the view of a camera at the origin, `distance` ahead, with
  // texture coordinates u from 0 to uRepeat.
  MeshId FullViewQuad(float distance, float uRepeat) {
    // The vertices lie at z = 0 and the distance is used just to size the quad, so the caller must
    // draw it with a transform whose z is the same distance. A uRepeat above 1 makes the texture
    // repeat across the view.
    Vec3 lo = ViewportToWorld(camera, renderer->Aspect(), 0, 0, distance);
    Vec3 hi = ViewportToWorld(camera, renderer->Aspect(), 1, 1, distance);
    std::vector<Vec3> v = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    std::vector<Vec2> uv = {{0, 0}, {uRepeat, 0}, {uRepeat, 1}, {0, 1}};
    std::vector<uint32_t> indices = {0, 1, 2, 2, 3, 0};
    return renderer->CreateMesh(v, uv, indices);
  }

  TextureId SolidTexture(const std::string& name, Rgba colour, int size = 8) {
    // Tests run side by side in separate processes: each writes its own files.
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterized tests hold a slash before the case name, which would be taken as a
    // folder in the file path.
    for (char& c : test)
      if (c == '/') c = '_';
    std::filesystem::path file = OutputDir() / (test + "_" + name + ".png");
    WritePng(file, size, size, [&](int, int) { return colour; });
    return renderer->LoadTexture(file);
  }

  CameraView camera;
  std::unique_ptr<Renderer> renderer;
  std::vector<std::string> log;

 private:
  LogSink previousSink_;
};

struct RepeatCase {
  int width, height;
};

class UvRepeat : public RendererTest, public testing::WithParamInterface<RepeatCase> {};

// Four repeats of a red|blue picture across the view must show eight alternating bands,
// also for a picture whose sides are not powers of two.
TEST_P(UvRepeat, CoordinatesBeyondOneRepeatTheTexture) {
  const RepeatCase& c = GetParam();
  std::filesystem::path file = OutputDir() / ("halves_" + std::to_string(c.width) + ".png");
  WritePng(file, c.width, c.height, [&](int x, int) { return x < c.width / 2 ? kRed : kBlue; });
  TextureId texture = renderer->LoadTexture(file);
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(renderer->Info(texture).width, c.width);
  EXPECT_EQ(renderer->Info(texture).height, c.height);

  MeshId mesh = FullViewQuad(10, 4);
  ASSERT_NE(mesh, 0u);
  renderer->BeginFrame(camera, {0, 0, 0, 1});
  renderer->DrawMesh(mesh, texture, kWhite, Transform2D{{0, 0, 10}}, 2, 5);
  renderer->EndFrame();
  test::Picture picture = Capture(*renderer, "uv_repeat_" + std::to_string(c.width));
  ASSERT_EQ(picture.width, 128);
  for (int band = 0; band < 8; ++band) {
    Rgba expected = band % 2 == 0 ? kRed : kBlue;
    // Eight bands on 128 pixels are 16 wide each, and the sample sits at a band's middle, away
    // from edges where filtering mixes the colours: band 3 is read at x = 56 and must be blue.
    Rgba seen = picture.At(band * 16 + 8, 32);
    EXPECT_TRUE(Near(seen, expected, 8)) << "band " << band << " shows " << Describe(seen);
  }
}

// The generated names may hold only letters, digits and underscores, hence "48x30".
INSTANTIATE_TEST_SUITE_P(Sizes, UvRepeat, testing::Values(RepeatCase{64, 64}, RepeatCase{48, 30}), [](const auto& i) {
  return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
});

TEST_F(RendererTest, ScreenshotOfSpritesAndMeshHasTheFrameSizeAndItsPictures) {
  TextureId red = SolidTexture("red", kRed), green = SolidTexture("green", kGreen);
  MeshId ground = FullViewQuad(10, 1);
  renderer->BeginFrame(camera, {0, 0, 0, 1});
  renderer->DrawMesh(ground, green, kWhite, Transform2D{{0, 0, 10}}, 1, 5);
  // A red square of 1 × 1 at the view's centre, 10 ahead: a quarter of the view's height.
  renderer->DrawSprite(red, {0, 0, 10}, 0, {1, 1}, {1, 1}, kWhite, 10);
  // Texture 0 is plain white, so the tint alone makes this sprite blue.
  renderer->DrawSprite(0, {-3, 1.5f, 10}, 45, {1, 1}, {0.5f, 0.5f}, {0, 0, 1, 1}, 10);
  renderer->EndFrame();

  std::filesystem::path file = OutputDir() / "screenshot.png";
  ASSERT_TRUE(renderer->SavePng(file));
  test::Picture picture = test::ReadPng(file);
  ASSERT_EQ(picture.width, 128);
  ASSERT_EQ(picture.height, 64);
  EXPECT_TRUE(Near(picture.At(64, 32), kRed)) << Describe(picture.At(64, 32));
  EXPECT_TRUE(Near(picture.At(5, 5), kGreen)) << Describe(picture.At(5, 5));
  Vec2 blue = WorldToViewport(camera, renderer->Aspect(), {-3, 1.5f, 10});
  // Viewport y grows upwards and picture rows grow downwards, so y is flipped before scaling to
  // pixels. Reading the place through WorldToViewport also checks that it agrees with what the
  // renderer draws.
  Rgba atBlue = picture.At(static_cast<int>(blue.x * 128), static_cast<int>((1 - blue.y) * 64));
  EXPECT_TRUE(Near(atBlue, kBlue)) << Describe(atBlue);
}

// The overlay is painted over the world although it was submitted first. Within the world a higher
// order wins, a sprite covers a mesh of the same order 5, and between the two meshes of equal
// order the higher queue wins.
TEST_F(RendererTest, ItemsPaintInDrawOrderAndTheOverlayLast) {
  TextureId red = SolidTexture("red", kRed), green = SolidTexture("green", kGreen), blue = SolidTexture("blue", kBlue);
  MeshId road = FullViewQuad(10, 1), ground = FullViewQuad(10, 1);
  renderer->BeginFrame(camera, {0, 0, 0, 1});
  // Submitted in the reverse of the order they must be painted in.
  renderer->DrawScreenQuad(0, {0, 0, 10, 10}, kWhite);
  renderer->DrawSprite(blue, {0, 0, 10}, 0, {1, 1}, {2, 2}, kWhite, 10);
  renderer->DrawSprite(red, {0, 0, 10}, 0, {1, 1}, {4, 4}, kWhite, 5);
  renderer->DrawMesh(road, green, kWhite, Transform2D{{0, 0, 10}}, 2, 5);
  renderer->DrawMesh(ground, red, kWhite, Transform2D{{0, 0, 10}}, 1, 5);
  renderer->EndFrame();
  test::Picture picture = Capture(*renderer, "draw_order");
  EXPECT_TRUE(Near(picture.At(5, 5), {255, 255, 255, 255})) << "overlay " << Describe(picture.At(5, 5));
  EXPECT_TRUE(Near(picture.At(64, 32), kBlue)) << "order 10 over 5 " << Describe(picture.At(64, 32));
  // Eight rows below the centre is outside the blue sprite but still inside the red one, which is
  // twice as large.
  EXPECT_TRUE(Near(picture.At(64, 32 + 8), kRed)) << "sprite over road " << Describe(picture.At(64, 40));
  EXPECT_TRUE(Near(picture.At(120, 32), kGreen)) << "queue 2 over 1 " << Describe(picture.At(120, 32));
}

struct BlendCase {
  const char* name;
  Rgba texel;
  Color tint;
  Rgba expected;  // over a black background
};

// GoogleTest finds these by argument type and prints the case readably in its messages; without
// them it would dump the raw bytes of the struct.
void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class Blending : public RendererTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(Blending, TranslucentTexelsAndTintsCoverInProportion) {
  const BlendCase& c = GetParam();
  TextureId texture = SolidTexture(std::string("blend_") + c.name, c.texel);
  ASSERT_NE(texture, 0u);
  renderer->BeginFrame(camera, {0, 0, 0, 1});
  // Covers the whole frame, so the pixel read at the centre is the blended colour and not an edge.
  renderer->DrawScreenQuad(texture, {0, 0, 128, 64}, c.tint);
  renderer->EndFrame();
  Rgba seen = Capture(*renderer, std::string("blend_") + c.name).At(64, 32);
  EXPECT_TRUE(Near(seen, c.expected, 4)) << Describe(seen);
}

// Over black, the result is texel * tint * alpha. A red texel with alpha 128 gives 255 * 128 / 255
// = 128; a white texel under a half-alpha tint gives 127.5, met by 128 within the tolerance of 4.
// In the last case alpha is 1 and each channel is just multiplied by its tint.
INSTANTIATE_TEST_SUITE_P(
    Cases, Blending,
    testing::Values(BlendCase{"half_alpha_texel", {255, 0, 0, 128}, kWhite, {128, 0, 0, 255}},
                    BlendCase{"half_alpha_tint", {255, 255, 255, 255}, {1, 1, 1, 0.5f}, {128, 128, 128, 255}},
                    BlendCase{"tint_multiplies", {255, 255, 255, 255}, {0, 1, 0.5f, 1}, {0, 255, 128, 255}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(RendererTest, TurkishTextRendersWithTheGivenFont) {
  TextureId text = renderer->TextTexture("ığşİçöü", 32);
  ASSERT_NE(text, 0u);
  TextureInfo info = renderer->Info(text);
  EXPECT_GT(info.width, 32);
  EXPECT_GT(info.height, 16);
  EXPECT_EQ(renderer->TextTexture("ığşİçöü", 32), text);  // cached
  // The size is part of the cache key: the same words at another size are another texture.
  EXPECT_NE(renderer->TextTexture("ığşİçöü", 16), text);

  renderer->BeginFrame(camera, {0, 0, 0, 1});
  renderer->DrawScreenText("ığşİçöü", 32, {0, 0}, kWhite);
  renderer->EndFrame();
  test::Picture picture = Capture(*renderer, "text");
  // The text is drawn at the top-left corner, so its lit pixels must lie within the texture's
  // width and height. One lit pixel beyond them would mean the text was scaled or shifted.
  int lit = 0, litOutside = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      bool isLit = picture.At(x, y).r > 128;
      (x < info.width && y < info.height ? lit : litOutside) += isLit;
    }
  EXPECT_GT(lit, 50);
  EXPECT_EQ(litOutside, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(RendererTest, MissingFontGivesNoTextAndOneLogLine) {
  renderer->SetFont("/nonexistent/font.ttf");
  EXPECT_EQ(renderer->TextTexture("abc", 20), 0u);
  EXPECT_EQ(renderer->TextTexture("def", 20), 0u);
  renderer->BeginFrame(camera, {0, 0, 0, 1});
  renderer->DrawScreenText("abc", 20, {0, 0}, kWhite);
  renderer->EndFrame();
  // Two different texts and one draw all needed the missing font, yet it is reported once, so a
  // frame loop does not flood the log.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(renderer->TextTexture("", 20), 0u);  // empty text is simply nothing to draw
}

TEST_F(RendererTest, MissingTextureIsZeroWithOneLogLineAndDrawsPlainWhite) {
  EXPECT_EQ(renderer->LoadTexture(OutputDir() / "no_such_picture.png"), 0u);
  // The second request for the same missing file must fail quietly; the count below is for both
  // calls.
  EXPECT_EQ(renderer->LoadTexture(OutputDir() / "no_such_picture.png"), 0u);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("no_such_picture.png"), std::string::npos);
  EXPECT_EQ(renderer->Info(0).width, 0);

  renderer->BeginFrame(camera, {0, 0, 0, 1});
  renderer->DrawScreenQuad(0, {0, 0, 64, 64}, kWhite);
  renderer->DrawScreenQuad(12345, {64, 0, 64, 64}, kWhite);  // an id never handed out: skipped
  renderer->EndFrame();
  test::Picture picture = Capture(*renderer, "missing_texture");
  EXPECT_TRUE(Near(picture.At(32, 32), {255, 255, 255, 255}));
  // The right half keeps the clear colour. An unknown id is skipped, unlike id 0, which paints
  // plain white.
  EXPECT_TRUE(Near(picture.At(96, 32), kBlack));
}

TEST_F(RendererTest, BadMeshesAreRefusedWithOneLogLineEach) {
  std::vector<Vec3> v = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  std::vector<Vec2> uv = {{0, 0}, {1, 0}, {1, 1}};
  std::vector<Vec2> shortUv = {{0, 0}};
  // Three vertices allow indices 0 to 2, so 3 points one past the end.
  std::vector<uint32_t> beyond = {0, 1, 3};
  // Signed indices are accepted as a type, so a negative one has to be refused rather than wrap to
  // a huge unsigned number.
  std::vector<int> negative = {0, -1, 2};
  EXPECT_EQ(renderer->CreateMesh(v, shortUv, std::vector<uint32_t>{0, 1, 2}), 0u);
  EXPECT_EQ(renderer->CreateMesh(v, uv, beyond), 0u);
  EXPECT_EQ(renderer->CreateMesh(v, uv, negative), 0u);
  EXPECT_EQ(log.size(), 3u);
  // A road piece of one point has two vertices and no triangles: a mesh that draws nothing.
  MeshId empty = renderer->CreateMesh(std::span(v).first(2), std::span(uv).first(2), std::vector<int>{});
  EXPECT_NE(empty, 0u);
  renderer->BeginFrame(camera, {0, 0, 0, 1});
  renderer->DrawMesh(empty, 0, kWhite, {}, 2, 5);
  renderer->DrawMesh(9999, 0, kWhite, {}, 2, 5);
  renderer->EndFrame();
  renderer->DestroyMesh(empty);
  renderer->DestroyMesh(empty);
  // Drawing an empty mesh, drawing an unknown id and destroying the same mesh twice add no log
  // lines to the three refusals.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(RendererTest, ScreenshotNeedsAFrameAndFollowsResize) {
  // No frame has ended yet, so there is nothing to save: the call returns false and logs one line.
  EXPECT_FALSE(renderer->SavePng(OutputDir() / "none.png"));
  EXPECT_EQ(log.size(), 1u);
  renderer->Resize(200, 100);
  EXPECT_EQ(renderer->Width(), 200);
  EXPECT_EQ(renderer->Height(), 100);
  renderer->BeginFrame(camera, {0, 0, 1, 1});
  renderer->EndFrame();
  test::Picture picture = Capture(*renderer, "resized");
  EXPECT_EQ(picture.width, 200);
  EXPECT_EQ(picture.height, 100);
  // The last pixel of the new size is checked, which shows that the clear reaches the enlarged
  // area and not just the old 128 × 64.
  EXPECT_TRUE(Near(picture.At(199, 99), kBlue));
}

// Scores and counters make a new text nearly every frame; the cache must not keep them all.
TEST_F(RendererTest, TextsNotDrawnForLongAreDroppedAndMadeAgainWhenAsked) {
  TextureId first = renderer->TextTexture("0", 16);
  // "0" is drawn in the first frame and then left alone for 399 frames, while "kept" is drawn in
  // each of them. The first must have been dropped by the end and the second must not.
  for (int i = 0; i < 400; ++i) {
    renderer->BeginFrame(camera, {0, 0, 0, 1});
    renderer->DrawScreenText(std::to_string(i), 16, {0, 0}, kWhite);
    renderer->DrawScreenText("kept", 16, {0, 30}, kWhite);
    renderer->EndFrame();
  }
  // A dropped texture's id reports width 0, as id 0 does, so callers should ask for a text again
  // instead of holding its id.
  EXPECT_EQ(renderer->Info(first).width, 0);
  EXPECT_GT(renderer->Info(renderer->TextTexture("kept", 16)).width, 0);
  EXPECT_GT(renderer->Info(renderer->TextTexture("0", 16)).width, 0);
  // The last frame's texts survive, so it can still be saved whole.
  test::Picture picture = Capture(*renderer, "text_cache");
  bool lit = false;
  // Row 8 crosses the digits of "399", the text drawn at the top-left in the last frame.
  for (int x = 0; x < 20; ++x) lit = lit || picture.At(x, 8).r > 128;
  EXPECT_TRUE(lit);
}

// A window shows its frame when it ends; the screenshot paints that frame again before
// reading, since a shown back buffer holds nothing defined.
// A window taller than wide shows the game in a 4:3 band across its middle: black above and
// below, the frame's world and overlay inside, the overlay's pixels counted from the band.
TEST(RendererLetterbox, PaintsATallWindowInABandAndSavesTheWholeWindow) {
  Renderer::Config config;
  config.width = 60;
  config.height = 120;
  config.offscreen = true;
  config.letterbox = true;
  std::string error;
  auto renderer = Renderer::Create(config, &error);
  ASSERT_NE(renderer, nullptr) << error;
  EXPECT_EQ(renderer->Width(), 60);
  // The full width of 60 is kept and 4:3 gives a height of 60 * 3 / 4 = 45. Width and Height speak
  // of the band, WindowSize of the whole window.
  EXPECT_EQ(renderer->Height(), 45);
  // The spare 120 - 45 = 75 rows are split in two and rounded down: 37 above, so the band fills
  // rows 37 to 81 and 38 rows remain below.
  EXPECT_EQ(renderer->Origin().y, 37);
  EXPECT_EQ(renderer->WindowSize().y, 120);
  EXPECT_NEAR(renderer->Aspect(), 4.0f / 3.0f, 1e-6);
  renderer->BeginFrame(CameraView{}, {0, 1, 0, 1});
  renderer->DrawScreenQuad(0, {0, 0, 10, 10}, kWhite);  // the band's top-left corner
  renderer->EndFrame();
  std::filesystem::path file = OutputDir() / "letterbox.png";
  ASSERT_TRUE(renderer->SavePng(file));
  test::Picture picture = test::ReadPng(file);
  ASSERT_EQ(picture.width, 60);
  ASSERT_EQ(picture.height, 120);
  EXPECT_TRUE(Near(picture.At(30, 10), kBlack)) << "bar above " << Describe(picture.At(30, 10));
  EXPECT_TRUE(Near(picture.At(30, 110), kBlack)) << "bar below " << Describe(picture.At(30, 110));
  EXPECT_TRUE(Near(picture.At(30, 60), kGreen)) << "the game " << Describe(picture.At(30, 60));
  // Overlay row 5 lands on window row 42, since the quad's (0, 0) is the band's corner and not the
  // window's.
  EXPECT_TRUE(Near(picture.At(5, 37 + 5), {255, 255, 255, 255})) << "overlay " << Describe(picture.At(5, 42));
  EXPECT_TRUE(Near(picture.At(5, 37 - 2), kBlack)) << "the overlay stays in the band";
}

// The one test here that renders to a window instead of offscreen, so it needs a video driver able
// to open one.
TEST(RendererWindow, ScreenshotAfterTheFrameWasShown) {
  Renderer::Config config;
  config.width = 96;
  config.height = 48;
  config.vsync = false;
  std::string error;
  auto renderer = Renderer::Create(config, &error);
  ASSERT_NE(renderer, nullptr) << error;
  EXPECT_EQ(renderer->Width(), 96);
  renderer->BeginFrame({}, {0, 0, 1, 1});
  // Red covers the left 48 of 96 columns and the blue clear colour shows in the rest, so the two
  // samples tell a whole saved frame from a blank or partial one.
  renderer->DrawScreenQuad(0, {0, 0, 48, 48}, {1, 0, 0, 1});
  renderer->EndFrame();
  test::Picture picture = Capture(*renderer, "window");
  ASSERT_EQ(picture.width, 96);
  EXPECT_TRUE(Near(picture.At(10, 10), kRed)) << Describe(picture.At(10, 10));
  EXPECT_TRUE(Near(picture.At(80, 10), kBlue)) << Describe(picture.At(80, 10));
}

}  // namespace
}  // namespace yokus
