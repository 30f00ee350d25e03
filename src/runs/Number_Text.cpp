#include "runs/Number_Text.h"
