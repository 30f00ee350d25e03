#include "formula/Formula.h"
