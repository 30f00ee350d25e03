#include "problem/Parameters.h"
