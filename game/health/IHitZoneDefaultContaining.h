#pragma once

class HitZone;

// An owner of hit zones that names the zone area effects go to.
class IHitZoneDefaultContaining {
 public:
  virtual ~IHitZoneDefaultContaining() = default;
  virtual HitZone* DefaultHitZone() = 0;
};
