/*
 * Implements rotations as quaternions, with angles in degrees at the interface. Products apply the
 * right operand first, so Euler turns about z, then x, then y, and eulerAngles undoes that order.
 * Rotating a vector assumes unit length, which AngleAxis provides by dividing by the axis length.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

namespace {
// fmod keeps the sign, so -90 becomes 270. A tiny negative angle can round up to 360 when shifted,
// hence the last test.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0.f) d += 360.f;
  return d >= 360.f ? 0.f : d;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  float len = axis.magnitude();
  if (len == 0.f) return identity();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, {0.f, 1.f, 0.f}) * AngleAxis(x, {1.f, 0.f, 0.f}) * AngleAxis(z, {0.f, 0.f, 1.f});
}

Quaternion Quaternion::Inverse(Quaternion q) {
  // Dividing by the squared length also inverts quaternions that are not of unit length.
  float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  if (n == 0.f) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q×v) + 2q×(q×v)
  Vector3 q{x, y, z};
  Vector3 t = Vector3::Cross(q, v) * 2.f;
  return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinX = 2.f * (w * x - y * z);
  float ax;
  float ay;
  float az;
  // Near 90 degrees of x, y and z turn about the same axis and cannot be told apart: Euler(90, 30,
  // 10) reads back as about (90, 20, 0).
  if (std::fabs(sinX) >= 0.99999f) {
    // Gimbal lock: put the whole turn about the vertical axis into y.
    ax = std::copysign(90.f, sinX);
    ay = std::atan2(2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * Mathf::Rad2Deg;
    ay = -ay;
    az = 0.f;
  } else {
    ax = std::asin(sinX) * Mathf::Rad2Deg;
    ay = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * Mathf::Rad2Deg;
    az = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  return {Wrap360(ax), Wrap360(ay), Wrap360(az)};
}

}  // namespace eng
