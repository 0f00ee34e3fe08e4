#pragma once

namespace skills {

/// The templates of the flying body and of the witch who sits in it.
void registerFlight();

}  // namespace skills
