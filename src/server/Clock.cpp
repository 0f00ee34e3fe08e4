/*
 * Derives timestamps from the steady clock plus a fixed offset, but asks for the local date afresh
 * each time.
 */
#include "server/Clock.h"

#include "net/LocalTime.h"

namespace server {

using namespace std::chrono;

Milliseconds SystemClock::now() const {
    return floor<Milliseconds>(steady_clock::now().time_since_epoch() + steadyToWall_);
}

local_days SystemClock::today() const {
    return floor<days>(socketplugin::localTimeNow());
}

}  // namespace server
