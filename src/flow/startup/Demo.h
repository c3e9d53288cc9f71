#pragma once

#include "flow/startup/ReachabilityListener.h"

namespace bd {

// Only logs the reachability answer.
class Demo : public ReachabilityListener {
    BD_COMPONENT(Demo)
};

}  // namespace bd
