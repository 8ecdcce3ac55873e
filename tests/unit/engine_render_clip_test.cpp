// Turned quads are clipped to the target before the triangle rasteriser sees them: a huge quad
// (a window zooming in from ten times its size, a tilted picture wider than the screen) comes
// out inside the target with its texture coordinates cut to match.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "support/PresentationWorld.h"

namespace {

class RenderClipTest : public test::PresentationTest {};

engine::Vertex V(float x, float y, float u, float v) { return {x, y, 255, 255, 255, 255, u, v}; }

TEST_F(RenderClipTest, AQuadIsCutToTheTargetWithItsTextureCoordinates) {
  EnableDrawing();
  DrawNow();  // the off-screen target, 720 x 1280
  engine::Vertex out[engine::Renderer::kMaxClippedVertices];
  struct Case {
    const char* what;
    engine::Vertex quad[4];
    int corners;  // what is left
  } cases[] = {
      {"inside", {V(10, 10, 0, 0), V(10, 100, 0, 1), V(100, 100, 1, 1), V(100, 10, 1, 0)}, 4},
      {"far beyond every edge", {V(-20000, -20000, 0, 0), V(-20000, 30000, 0, 1), V(30000, 30000, 1, 1), V(30000, -20000, 1, 0)}, 4},
      {"a turned square over a corner", {V(-100, 0, 0, 0), V(0, 100, 0, 1), V(100, 0, 1, 1), V(0, -100, 1, 0)}, 5},
      {"off the screen", {V(-500, -500, 0, 0), V(-500, -400, 0, 1), V(-400, -400, 1, 1), V(-400, -500, 1, 0)}, 0},
  };
  for (const Case& c : cases) {
    int n = engine::Renderer::ClipToTarget(c.quad, 4, out);
    EXPECT_EQ(n, c.corners) << c.what;
    for (int i = 0; i < n; ++i) {
      EXPECT_GE(out[i].x, -1.0f) << c.what;
      EXPECT_LE(out[i].x, 721.0f) << c.what;
      EXPECT_GE(out[i].y, -1.0f) << c.what;
      EXPECT_LE(out[i].y, 1281.0f) << c.what;
      // The texture coordinate follows the position: u runs with x and v with y here.
      if (std::string(c.what) != "a turned square over a corner") {
        float u = (out[i].x - c.quad[0].x) / (c.quad[2].x - c.quad[0].x);
        EXPECT_NEAR(out[i].u, u, 1e-3f) << c.what;
      }
    }
  }
}

}  // namespace
