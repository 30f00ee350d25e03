#include "methods/Mathematics.h"
