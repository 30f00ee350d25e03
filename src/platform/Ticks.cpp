#include "platform/Ticks.h"
