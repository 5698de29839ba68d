/*
 * Steps the slope height up or down and writes it into the ramp text; the steps are not inverses:
 * 360 raised gives 330, which lowered gives 340.
 */
#include "level/ramp_slope.h"

#include <cmath>

namespace yokus {

float RaisedSlope(float h) {
  if (h <= 40) return h;
  return h - (h > 350 ? 30 : 10);
}

float LoweredSlope(float h) {
  if (h >= 1000) return h;
  return h + (h > 350 ? 30 : 10);
}

std::string SlopeDescription(float height) {
  return "Baslangic30,61.17,0BaslangicYol60|100|2|yukaricukur|bitisyuksekliksabitdegil|" +
         std::to_string(static_cast<long long>(std::lround(height))) +
         ",100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol";
}

}  // namespace yokus
