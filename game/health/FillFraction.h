#pragma once

// The share of `max` that `value` fills; an empty maximum fills nothing rather than giving an
// infinite or undefined fill.
inline float FillFraction(float value, float max) { return max > 0.0f ? value / max : 0.0f; }
