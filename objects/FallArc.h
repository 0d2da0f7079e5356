#pragma once

namespace Game {

// Where a body that set off from startY going down at speed (points per
// second; negative is up) stands t seconds later, under a gravity of 2000
// points per second squared.
float FallArcY(float startY, float speed, float t);

} // namespace Game
