#include "platform/Extended.h"
