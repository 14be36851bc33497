#pragma once
// How far f moves away from the place an extremum search found: the scale of the stencils that sharpen
// its abscissa.

#include "engine/constructs/AbscissaPlace.h"
#include "engine/number/Extended.h"

namespace engine::abscissa {

struct TMoveAway {
  Extended size = 0;      // |f(x0)|, or the size f's rounding stands for where f(x0) lies within it
  Extended granule = 0;   // f's first step away from f(x0): how far f's rounding moves its values
  Extended distance = 0;  // where f has moved by a small part of its size
  Extended moved = 0;     // how far f has moved there
};

// The least power of 2, from a few units of x0's last place up to what the room allows (a half of it
// on the nearer side, or a quarter on the farther), at which f has moved. False where it moves within a
// few last places (the search pinned x0 to them), where it is f(x0) at the farthest (nothing to see),
// or on a stop (place.Stopped()). Where f has moved by less than the part at the farthest, that is the
// distance. f's size is f(x0), or where f first leaves f(x0) by a step of its rounding larger than
// f(x0)'s last place (f is 0 at the extremum but rounded as the numbers it is made of are), the size
// that step is the last place of. Where f(x0) lies within its rounding, f moves by the part of f(x0)
// first at that step: the least power at which it has moved, where f is still f(x0) just below, is the
// step, and the distance is sought again above it.
bool FindMoveAway(TAroundPlace& place, TMoveAway& move);

}  // namespace engine::abscissa
