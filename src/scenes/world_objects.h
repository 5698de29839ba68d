#pragma once
// The objects every road scene shares: camera, background, the road holder and markers,
// and the play controller.
namespace yokus {

class Engine;
class YolCiz;

struct RoadScene {
  YolCiz* yolCiz;
};

// `withCar` adds the follow cameras the car frames.
RoadScene BuildRoadScene(Engine& engine, bool withCar);

}  // namespace yokus
