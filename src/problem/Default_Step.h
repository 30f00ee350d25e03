#pragma once

// The constant step that a method's parameter dialog stores for an order and
// the precision eps: eps to the power 1/order. Whatever shows the step to the
// user, or starts from it, takes it from here.

#include <cstdint>

enum class Method_Kind : std::uint8_t { RK, Adams, Adams_PK, Eiler };

// Order 2: the square root of eps. Any other order: eps to the power one third
// by the general power function; the improved Euler dialog takes eps to the
// power 0.5 (by the power function) for order 3. Computed in extended and
// rounded to double. A precision of zero or below has no step: 0.
double Default_Step(Method_Kind method, int order, double precision);
