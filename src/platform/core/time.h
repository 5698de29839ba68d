#pragma once
// Frame and physics time as the game reads it.

namespace yokus {

struct Time {
  float deltaTime = 0;          // scaled time of this frame (the fixed step inside physics steps)
  float unscaledDeltaTime = 0;  // real time of this frame
  float smoothDeltaTime = 0;    // smoothed scaled frame time
  float fixedDeltaTime = 1.0f / 60.0f;
  float timeScale = 1;
  float time = 0;  // scaled seconds since the scene loaded
  float unscaledTime = 0;
  long frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

}  // namespace yokus
